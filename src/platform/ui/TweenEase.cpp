/*
 * Clamps progress to 0..1 and shapes it with one formula per ease, keeping no state.
 */
#include "platform/ui/TweenEase.h"

#include <cmath>

#include "platform/core/Math.h"

namespace engine {

float Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutBack: {
      constexpr float s = 1.70158f;
      float u = t - 1;
      // Peaks at about 1.1 near t = 0.58, then falls back to 1.
      return 1 + u * u * ((s + 1) * u + s);
    }
    case Ease::OutElastic:
      // The formula would end at about 1.0005, so the ends are returned directly.
      if (t <= 0 || t >= 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
  }
  return t;
}

}  // namespace engine
