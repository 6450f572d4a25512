#pragma once

#include <cstdint>

namespace engine {

class Clock;

/// Times within this many seconds count as reached: frame deltas of 1/60 s don't add up exactly.
inline constexpr double kTimeEpsilon = 1e-6;

/// The frame loop's time. Game time is scaled by `timeScale` (only ever 1 or 0 in this game);
/// real time is not. Read everywhere; written only by the world's frame loop.
class Time {
 public:
  /// Seconds of game time since the world started (the fixed-step time inside a fixed step).
  static double time();
  /// Game seconds this frame took (the fixed step inside a fixed step).
  static float deltaTime();
  /// Real seconds this frame took, capped like `deltaTime`.
  static float unscaledDeltaTime();
  /// Real seconds since the world started, read from the clock.
  static double unscaledTime();
  /// Real seconds since the world started, read from the clock now.
  static double realtimeSinceStartup();
  /// Seconds of one fixed step (0.02 s by default).
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  /// Game time at the current or last fixed step.
  static double fixedTime();
  /// 1 for play, 0 to freeze game time.
  static float timeScale();
  static void SetTimeScale(float scale);
  /// Frames begun since the world started.
  static int64_t frameCount();
  /// Fixed steps run since the world started.
  static int64_t fixedStepCount();
  /// True while fixed updates and the physics step run.
  static bool inFixedTimeStep();

 private:
  friend class World;
  static void Reset(const Clock* clock);
  static void BeginFrame();
  static void BeginFixedStep();
  static void EndFixedStep();
  /// True while a fixed step is due; consumes it.
  static bool TakeFixedStep();
};

}  // namespace engine
