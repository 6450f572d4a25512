#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace engine {
namespace {

// A frame longer than this counts as this long, so a stall doesn't run dozens of fixed steps.
constexpr double kMaximumDeltaTime = 1.0 / 3.0;

struct TimeState {
  const Clock* clock = nullptr;
  double gameTime = 0;
  double unscaledTime = 0;
  double lastReal = 0;
  double fixedTime = 0;
  double fixedAccumulator = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float fixedDelta = 0.02f;
  float timeScale = 1;
  int64_t frameCount = 0;
  int64_t fixedSteps = 0;
  bool inFixed = false;
};

TimeState& S() {
  static TimeState state;
  return state;
}

}  // namespace

double Time::time() {
  return S().inFixed ? S().fixedTime : S().gameTime;
}
float Time::deltaTime() {
  return S().inFixed ? S().fixedDelta : S().delta;
}
float Time::unscaledDeltaTime() {
  return S().unscaledDelta;
}
double Time::unscaledTime() {
  return S().unscaledTime;
}
double Time::realtimeSinceStartup() {
  return S().clock ? S().clock->Now() : 0.0;
}
float Time::fixedDeltaTime() {
  return S().fixedDelta;
}
void Time::SetFixedDeltaTime(float seconds) {
  S().fixedDelta = std::max(seconds, 0.0001f);
}
double Time::fixedTime() {
  return S().fixedTime;
}
float Time::timeScale() {
  return S().timeScale;
}
void Time::SetTimeScale(float scale) {
  S().timeScale = std::max(scale, 0.0f);
}
int64_t Time::frameCount() {
  return S().frameCount;
}
int64_t Time::fixedStepCount() {
  return S().fixedSteps;
}
bool Time::inFixedTimeStep() {
  return S().inFixed;
}

void Time::Reset(const Clock* clock) {
  S() = TimeState{};
  S().clock = clock;
  S().lastReal = clock ? clock->Now() : 0;
}

void Time::BeginFrame() {
  TimeState& s = S();
  double now = s.clock ? s.clock->Now() : s.lastReal;
  double real = std::min(now - s.lastReal, kMaximumDeltaTime);
  s.lastReal = now;
  s.unscaledDelta = float(real);
  s.unscaledTime += real;
  s.delta = float(real * s.timeScale);
  s.gameTime += real * s.timeScale;
  s.fixedAccumulator += real * s.timeScale;
  ++s.frameCount;
}

bool Time::TakeFixedStep() {
  TimeState& s = S();
  // A little slack so 1/60 s frames against a 0.02 s step don't drift on rounding.
  if (s.fixedAccumulator + 1e-9 < s.fixedDelta) return false;
  s.fixedAccumulator -= s.fixedDelta;
  return true;
}

void Time::BeginFixedStep() {
  S().fixedTime += S().fixedDelta;
  S().inFixed = true;
}

void Time::EndFixedStep() {
  S().inFixed = false;
  ++S().fixedSteps;
}

}  // namespace engine
