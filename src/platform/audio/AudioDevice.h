#pragma once

namespace engine {

/// Where the mixer's output goes: a sound card, or nowhere (headless).
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Called once per frame with the real (unscaled) frame time in seconds; a sound card plays
  /// on its own thread, the null device mixes this much here.
  virtual void Advance(double seconds) = 0;
};

}  // namespace engine
