#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Line(std::string("audio: no sound (") + SDL_GetError() + ")");
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> self(new SdlAudioDevice());
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = Mixer::kOutputChannels;
  want.samples = 1024;
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = self.get();
  SDL_AudioSpec have{};
  int allowed = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_FORMAT_CHANGE;
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, allowed);
  if (id != 0 && have.format != AUDIO_F32SYS && have.format != AUDIO_S16SYS) {
    // Some other sample format: let SDL convert from float instead.
    SDL_CloseAudioDevice(id);
    id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  }
  if (id == 0) {
    Log::Line(std::string("audio: cannot open the output (") + SDL_GetError() + ")");
    return nullptr;
  }
  self->device = id;
  self->format = have.format;
  self->rate = have.freq;
  self->scratch.resize(std::size_t(std::max<int>(have.samples, 256)) * Mixer::kOutputChannels);
  Log::Line("audio: " + std::to_string(have.freq) + " Hz, " +
            (have.format == AUDIO_S16SYS ? "16-bit" : "float") + ", " +
            SDL_GetCurrentAudioDriver());
  return self;
}

void SdlAudioDevice::Start(Mixer& output) {
  mixer = &output;
  output.SetOutputRate(rate);
  SDL_PauseAudioDevice(device, 0);  // takes the device's lock: the callback sees the mixer
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device == 0) return;
  SDL_CloseAudioDevice(device);  // waits for the callback to return
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* userdata, Uint8* stream, int bytes) {
  auto* self = static_cast<SdlAudioDevice*>(userdata);
  if (self->format == AUDIO_F32SYS) {
    self->mixer->Mix(reinterpret_cast<float*>(stream),
                    bytes / int(sizeof(float) * Mixer::kOutputChannels));
    return;
  }
  auto* out = reinterpret_cast<Sint16*>(stream);
  int frames = bytes / int(sizeof(Sint16) * Mixer::kOutputChannels);
  const int chunk = int(self->scratch.size()) / Mixer::kOutputChannels;
  while (frames > 0) {
    const int n = std::min(frames, chunk);
    self->mixer->Mix(self->scratch.data(), n);
    for (int i = 0; i < n * Mixer::kOutputChannels; ++i) {
      *out++ = Sint16(self->scratch[i] * 32767.0f);
    }
    frames -= n;
  }
}

}  // namespace engine
