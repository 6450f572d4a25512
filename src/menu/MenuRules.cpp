#include "menu/MenuRules.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace menurules {

int ClampedCounter(int stored, std::string_view key) {
  const int held = std::clamp(stored, 1, kLevelsPerMode);
  if (held != stored) {
    engine::Log::Line("Settings key \"" + std::string(key) + "\" holds " + std::to_string(stored) +
                      ", outside 1 to " + std::to_string(kLevelsPerMode) + "; using " +
                      std::to_string(held));
  }
  return held;
}

int PlayableLevel(int level, int unlocked, bool trialRide) {
  const int last = trialRide ? kLevelsPerMode : std::clamp(unlocked, 1, kLevelsPerMode);
  const int held = std::clamp(level, 1, last);
  if (held != level) {
    engine::Log::Line("Level " + std::to_string(level) + " is not open (1 to " +
                      std::to_string(last) + "); starting level " + std::to_string(held));
  }
  return held;
}

int ClampedIndex(int index, int count, std::string_view what) {
  if (count <= 0) return 0;
  const int held = std::clamp(index, 0, count - 1);
  if (held != index) {
    engine::Log::Line(std::string(what) + " " + std::to_string(index) + " is outside 0 to " +
                      std::to_string(count - 1) + "; using " + std::to_string(held));
  }
  return held;
}

float ScrollTarget(int unlocked, int steps) {
  return steps > 0 ? float(unlocked - 1) / float(steps) : 0.0f;
}

float ScrollStep(float position, float target, float rate, float frameTime) {
  const float t = std::clamp(rate * frameTime, 0.0f, 1.0f);
  return position + (target - position) * t;
}

}  // namespace menurules
