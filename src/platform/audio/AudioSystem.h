#pragma once

#include <future>
#include <memory>
#include <string_view>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"

namespace engine {

class SdlAudioDevice;

/// The process's audio: the mixer, where its output goes, and the synthesised clips. The one
/// made last is `Current()` until it is destroyed.
///
/// Looking for the sound card can take a tenth of a second or more (SDL's device search), so a
/// window's game never waits for it: a worker thread opens the card and, when there is one,
/// synthesises every clip; until it is done the null device moves the voices on, and a clip
/// asked for meanwhile is synthesised when asked. Without a card, clips are silent (only their
/// lengths matter) and cost next to nothing.
class AudioSystem {
 public:
  /// Headless: the null device and no SDL audio at all. Otherwise the search for the sound card
  /// starts on a worker thread.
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

  /// Once per frame with the real frame time in seconds; takes the sound card once the worker
  /// has made its clips, or the news that there is none.
  void Update(double realDeltaSeconds);
  Mixer& GetMixer() { return mixer; }
  AudioDevice& Device() { return *device; }
  SoundBank& Sounds() { return sounds; }
  /// True when nothing reaches a sound card (and none is still being looked for).
  bool Headless() const { return headless; }
  /// True while the worker still looks for the sound card or makes its clips.
  bool Opening() const { return !headless && opening.valid(); }

 private:
  struct Opened {
    std::unique_ptr<SdlAudioDevice> card;
    SoundBank sounds;  // every clip, synthesised on the worker; empty without a card
  };
  // Takes what the worker has found so far: the news that there is no card, or the card with
  // every clip made.
  void Settle();
  template <typename T>
  static bool Ready(const std::future<T>& future);

  Mixer mixer;
  std::unique_ptr<AudioDevice> device;
  SoundBank sounds;
  bool headless;
  std::future<bool> found;  // whether there is a card, known before its clips are made
  std::future<Opened> opening;
  AudioSystem* previous;
};

}  // namespace engine
