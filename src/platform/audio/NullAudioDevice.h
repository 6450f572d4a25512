#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

namespace engine {

/// One voice start, as the null device saw it.
struct PlayedSound {
  /// Name of the clip.
  std::string clip;
  /// Voice volume 0..1 at the start.
  float volume = 1.0f;
  /// Voice pitch at the start.
  float pitch = 1.0f;
  /// Whether it loops.
  bool loop = false;
  /// Seconds of device time since the device was made.
  double time = 0.0;
};

/// The headless output: opens nothing, moves the mixer's voices on with the virtual clock so
/// they end on time (without making their sound), and records the sounds started (the latest
/// `kRecorded`, so a long headless session does not grow with them).
class NullAudioDevice final : public AudioDevice {
 public:
  /// Takes over the mixer's play observer for its lifetime.
  explicit NullAudioDevice(Mixer& mixer);
  ~NullAudioDevice() override;
  NullAudioDevice(const NullAudioDevice&) = delete;
  NullAudioDevice& operator=(const NullAudioDevice&) = delete;

  void Advance(double seconds) override;

  /// Sounds the record keeps: the oldest go first.
  static constexpr size_t kRecorded = 256;
  /// The sounds started so far, in order (the latest `kRecorded`).
  const std::deque<PlayedSound>& Played() const { return played; }
  /// Forgets the record.
  void ClearPlayed() { played.clear(); }
  /// Seconds advanced so far.
  double Time() const { return double(mixedFrames) / mixer.OutputRate(); }

 private:
  Mixer& mixer;
  std::deque<PlayedSound> played;
  double seconds = 0.0;
  std::int64_t mixedFrames = 0;
};

}  // namespace engine
