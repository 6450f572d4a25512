#include "platform/audio/AudioSystem.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"

namespace engine {
namespace {
AudioSystem* current = nullptr;
}

AudioSystem::AudioSystem(bool headless) : sounds(headless), headless(headless), previous(current) {
  if (!headless) device = SdlAudioDevice::Open(mixer);
  if (device) sounds.SynthesiseAll();
  if (!device) {
    // Nobody hears a machine without a sound card: its clips need only their lengths, and
    // building real ones when they first play would stall the frames that play them.
    this->headless = true;
    sounds = SoundBank(true);
    device = std::make_unique<NullAudioDevice>(mixer);
  }
  current = this;
}

AudioSystem::~AudioSystem() {
  device.reset();  // the sound card's thread stops before the mixer goes
  if (current == this) current = previous;
}

AudioSystem* AudioSystem::Current() {
  return current;
}

std::shared_ptr<const AudioClip> AudioSystem::Clip(std::string_view name) {
  return current ? current->sounds.Get(name) : nullptr;
}

void AudioSystem::SetMasterVolume(float volume) {
  if (current) current->mixer.SetMasterVolume(volume);
}

float AudioSystem::MasterVolume() {
  return current ? current->mixer.MasterVolume() : 1.0f;
}

}  // namespace engine
