/*
 * Drives one main voice and a list of one-shot voices on a shared mixer, keeping the settings
 * itself so they hold even without a mixer. Voices are known only by id, and the mixer ignores ids
 * whose voice has ended or been reused. The destructor stops voices through the raw mixer pointer,
 * so the mixer must outlive the channel.
 */
#include "platform/audio/AudioChannel.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioChannel::AudioChannel(Mixer* mixer) : mixer(mixer) {}

AudioChannel::~AudioChannel() {
  Stop();
}

void AudioChannel::SetClip(std::shared_ptr<const AudioClip> newClip) {
  if (newClip == clip) return;
  if (mixer) mixer->Stop(voice);
  voice = {};
  clip = std::move(newClip);
}

void AudioChannel::SetVolume(float v) {
  volume = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
  if (!mixer) return;
  mixer->SetVolume(voice, volume);
  for (const OneShot& shot : oneShots) mixer->SetVolume(shot.voice, volume * shot.scale);
}

void AudioChannel::SetPitch(float p) {
  pitch = std::clamp(std::isfinite(p) ? p : 1.0f, 0.0f, 3.0f);
  if (!mixer) return;
  mixer->SetPitch(voice, pitch);
  for (const OneShot& shot : oneShots) mixer->SetPitch(shot.voice, pitch);
}

void AudioChannel::SetLoop(bool l) {
  loop = l;
  if (mixer) mixer->SetLoop(voice, loop);
}

void AudioChannel::SetEnabled(bool e) {
  // Enabling twice must not restart the clip.
  if (e == enabled) return;
  enabled = e;
  if (!enabled) {
    Stop();
  } else if (playOnEnable && clip) {
    Play();
  }
}

void AudioChannel::Play() {
  if (!mixer || !enabled) return;
  // The old voice fades out in its own slot while the new one starts.
  mixer->Stop(voice);
  voice = mixer->Play(clip, {volume, pitch, loop});
}

void AudioChannel::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
  if (!mixer || !enabled || !shot) return;
  // Pruning here keeps the list from growing with each one-shot played.
  DropFinishedOneShots();
  // The scale may exceed 1, as the mixer clamps only the product: volume 0.5 with scale 3 plays at
  // 1, and lowering the volume to 0.2 later gives 0.6.
  const float scale = std::max(std::isfinite(volumeScale) ? volumeScale : 0.0f, 0.0f);
  VoiceId id = mixer->Play(std::move(shot), {volume * scale, pitch, false});
  // The id is invalid when every voice is taken or the clip has no frames.
  if (id.Valid()) oneShots.push_back({id, scale});
}

void AudioChannel::Stop() {
  if (!mixer) return;
  mixer->Stop(voice);
  voice = {};
  for (const OneShot& shot : oneShots) mixer->Stop(shot.voice);
  oneShots.clear();
}

bool AudioChannel::IsPlaying() const {
  if (!mixer) return false;
  if (mixer->IsPlaying(voice)) return true;
  return std::any_of(oneShots.begin(), oneShots.end(),
                     [this](const OneShot& shot) { return mixer->IsPlaying(shot.voice); });
}

double AudioChannel::Time() const {
  return mixer ? mixer->PlaybackTime(voice) : 0.0;
}

void AudioChannel::DropFinishedOneShots() {
  // Uses the mixer unchecked, so callers must have ruled out null first.
  std::erase_if(oneShots, [this](const OneShot& shot) { return !mixer->IsPlaying(shot.voice); });
}

}  // namespace engine
