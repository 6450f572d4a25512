#pragma once

#include <cmath>

#include "platform/core/Math.h"

namespace engine {

/// The share of the remaining distance exponential smoothing covers in `deltaSeconds`, with
/// `smoothSeconds` the time constant. Two half steps equal one whole step, so motion does not
/// depend on the frame rate.
inline float SmoothingFactor(float smoothSeconds, float deltaSeconds) {
  if (smoothSeconds <= 0) return 1;
  return 1 - std::exp(-deltaSeconds / smoothSeconds);
}

inline Vec2 SmoothTowards(Vec2 current, Vec2 target, float smoothSeconds, float deltaSeconds) {
  return current + (target - current) * SmoothingFactor(smoothSeconds, deltaSeconds);
}

inline float SmoothTowards(float current, float target, float smoothSeconds, float deltaSeconds) {
  return current + (target - current) * SmoothingFactor(smoothSeconds, deltaSeconds);
}

}  // namespace engine
