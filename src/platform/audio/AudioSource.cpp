#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"

namespace engine {

AudioSource::AudioSource()
    : channel(AudioSystem::Current() ? &AudioSystem::Current()->GetMixer() : nullptr) {
  // Silent until the object is active and the source enabled.
  channel.SetEnabled(false);
}

}  // namespace engine
