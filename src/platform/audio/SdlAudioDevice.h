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
  /// Starts SDL audio and opens the default output (stereo, 48 or 44.1 kHz, float or 16-bit);
  /// nullptr, with a log line, when there is none.
  static std::unique_ptr<SdlAudioDevice> Open(Mixer& mixer);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  void Advance(double) override {}

 private:
  SdlAudioDevice(Mixer& mixer, SDL_AudioDeviceID device, SDL_AudioFormat format, int bufferFrames);
  static void Callback(void* self, Uint8* stream, int bytes);

  Mixer& mixer;
  SDL_AudioDeviceID device;
  SDL_AudioFormat format;
  std::vector<float> scratch;  // for 16-bit output; sized at open so the callback never allocates
};

}  // namespace engine
