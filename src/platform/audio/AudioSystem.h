#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"

namespace engine {

/// The process's audio: the mixer, where its output goes, and the synthesised clips (all built
/// at start-up with a sound card; headless or without a card, each when first asked for,
/// silent: the voices only have to end on time). The one made last is `Current()` until it is destroyed.
class AudioSystem {
 public:
  /// Headless: the null device and no SDL audio at all. Otherwise the sound card, or the null
  /// device (with a log line) when there is none.
  explicit AudioSystem(bool headless);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// The live one, or null (then audio sources stay silent).
  static AudioSystem* Current();
  /// The current system's clip of that name, or null.
  static std::shared_ptr<const AudioClip> Clip(std::string_view name);
  /// The current system's overall volume 0..1 (nothing without one).
  static void SetMasterVolume(float volume);
  /// The current system's overall volume (1 without one).
  static float MasterVolume();

  /// Once per frame with the real frame time in seconds.
  void Update(double realDeltaSeconds) { device->Advance(realDeltaSeconds); }
  Mixer& GetMixer() { return mixer; }
  AudioDevice& Device() { return *device; }
  SoundBank& Sounds() { return sounds; }
  /// True when nothing reaches a sound card.
  bool Headless() const { return headless; }

 private:
  Mixer mixer;
  std::unique_ptr<AudioDevice> device;
  SoundBank sounds;
  bool headless;
  AudioSystem* previous;
};

}  // namespace engine
