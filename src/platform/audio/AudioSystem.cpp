#include "platform/audio/AudioSystem.h"

#include <SDL.h>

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
    std::promise<bool> cardFound;
    found = cardFound.get_future();
    opening = std::async(std::launch::async, [cardFound = std::move(cardFound)]() mutable {
      Opened opened{SdlAudioDevice::Open(), SoundBank(false)};
      cardFound.set_value(opened.card != nullptr);
      if (opened.card) {
        opened.sounds.SynthesiseAll();
      } else if (SDL_WasInit(SDL_INIT_AUDIO)) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);  // waits for SDL's device watch to wake and end
      }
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
  Settle();
  device->Advance(realDeltaSeconds);
}

template <typename T>
bool AudioSystem::Ready(const std::future<T>& future) {
  return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AudioSystem::Settle() {
  if (found.valid() && Ready(found) && !found.get()) {
    // Nobody hears a machine without a sound card: its clips need only their lengths, and
    // building real ones when they first play would stall the frames that play them.
    headless = true;
    sounds = SoundBank(true);
  }
  if (!Ready(opening)) return;
  Opened opened = opening.get();
  if (!opened.card) return;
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
  if (!current) return nullptr;
  current->Settle();
  return current->sounds.Get(name);
}

void AudioSystem::SetMasterVolume(float volume) {
  if (current) current->mixer.SetMasterVolume(volume);
}

float AudioSystem::MasterVolume() {
  return current ? current->mixer.MasterVolume() : 1.0f;
}

}  // namespace engine
