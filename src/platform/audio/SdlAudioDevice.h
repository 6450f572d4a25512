#pragma once

#include <SDL_audio.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

namespace engine {

/// The sound card through SDL: its audio thread pulls frames from the mixer.
class SdlAudioDevice final : public AudioDevice {
 public:
  /// Starts SDL audio and opens the default output (stereo, 48 or 44.1 kHz, float or 16-bit),
  /// silent until `Start`; nullptr, with a log line, when there is none (SDL audio is then left
  /// started: stopping it waits for SDL's device watch, up to a tenth of a second, which the
  /// caller may do off the frame). May run on any thread.
  static std::unique_ptr<SdlAudioDevice> Open();
  /// Sets the mixer to the card's rate and starts playing from it (main thread).
  void Start(Mixer& mixer);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  void Advance(double) override {}

 private:
  SdlAudioDevice() = default;
  static void Callback(void* self, Uint8* stream, int bytes);

  Mixer* mixer = nullptr;  // set by Start, before the callback runs
  SDL_AudioDeviceID device = 0;
  SDL_AudioFormat format = AUDIO_F32SYS;
  int rate = 0;
  std::vector<float> scratch;  // for 16-bit output; sized at open so the callback never allocates
};

}  // namespace engine
