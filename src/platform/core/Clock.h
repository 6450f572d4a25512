#pragma once

#include <chrono>

namespace engine {

/// Seconds on the steady wall clock, from an arbitrary start shared by the whole process: for
/// timing frames against each other.
inline double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Where the frame loop reads real time from.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds since the clock started.
  virtual double Now() const = 0;
  /// Called once at the start of every frame.
  virtual void BeginFrame() {}
};

/// The wall clock, for play in a window.
class RealClock final : public Clock {
 public:
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// A clock that advances by exactly one frame's seconds per frame (1/60 s unless set), for
/// headless runs and tests: every run with the same inputs gives the same result.
class VirtualClock final : public Clock {
 public:
  double Now() const override { return now_; }
  void BeginFrame() override { now_ += frameSeconds; }
  /// Moves the clock on without a frame (a test standing in for a long pause).
  void Advance(double seconds) { now_ += seconds; }

  /// Seconds each frame advances the clock by.
  double frameSeconds = 1.0 / 60.0;

 private:
  double now_ = 0;
};

}  // namespace engine
