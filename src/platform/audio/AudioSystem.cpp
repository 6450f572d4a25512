#include "platform/audio/AudioSystem.h"

#include <SDL_thread.h>

#include <chrono>

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"

namespace engine {
namespace {
AudioSystem* current = nullptr;
}

AudioSystem::AudioSystem(bool headless)
    : device(std::make_unique<NullAudioDevice>(mixer)),
      sounds(headless),
      headless(headless),
      previous(current) {
  if (!headless) {
    opening = std::async(std::launch::async, [] {
      Opened opened{SdlAudioDevice::Open(), SoundBank(false)};
      if (opened.card) opened.sounds.SynthesiseAll();
      SDL_TLSCleanup();  // SDL's per-thread state (its error text) goes with the thread
      return opened;
    });
  }
  current = this;
}

AudioSystem::~AudioSystem() {
  if (opening.valid()) opening.wait();
  device.reset();  // the sound card's thread stops before the mixer goes
  if (current == this) current = previous;
}

void AudioSystem::Update(double realDeltaSeconds) {
  if (opening.valid() &&
      opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    Take(opening.get());
  }
  device->Advance(realDeltaSeconds);
}

void AudioSystem::Take(Opened opened) {
  if (!opened.card) {
    // Nobody hears a machine without a sound card: its clips need only their lengths, and
    // building real ones when they first play would stall the frames that play them.
    headless = true;
    sounds = SoundBank(true);
    return;
  }
  // Clips handed out before stay as they were built; every later one is ready.
  sounds = std::move(opened.sounds);
  device.reset();  // the null device gives the mixer back before the card plays from it
  opened.card->Start(mixer);
  device = std::move(opened.card);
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
