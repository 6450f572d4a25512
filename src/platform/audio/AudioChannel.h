#pragma once

#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"

namespace engine {

/// What an audio source does, without the scene object: a clip played from the start with
/// this channel's volume, pitch and loop, plus any number of overlapping one-shots that
/// follow the channel's volume and pitch. With no mixer it stays silent.
class AudioChannel {
 public:
  /// Plays through `mixer` (may be null: silent).
  explicit AudioChannel(Mixer* mixer);
  /// Stops everything it started.
  ~AudioChannel();
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;

  /// The clip `Play` plays; changing it stops the clip playing now.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  /// The clip `Play` plays (may be null).
  const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
  /// Volume 0..1, applied at once to everything playing.
  void SetVolume(float volume);
  /// Volume 0..1.
  float Volume() const { return volume; }
  /// Pitch 0..3 (playback rate), applied at once to everything playing.
  void SetPitch(float pitch);
  /// Pitch 0..3.
  float Pitch() const { return pitch; }
  /// Whether `Play` loops the clip.
  void SetLoop(bool loop);
  /// Whether `Play` loops the clip.
  bool Loop() const { return loop; }
  /// Whether enabling plays the clip.
  void SetPlayOnEnable(bool play) { playOnEnable = play; }
  /// Whether enabling plays the clip.
  bool PlayOnEnable() const { return playOnEnable; }

  /// Enabling plays the clip when play-on-enable is set; disabling stops everything.
  void SetEnabled(bool enabled);
  /// False while disabled: nothing plays.
  bool Enabled() const { return enabled; }

  /// Plays the clip from its start, replacing the previous `Play` (not the one-shots).
  void Play();
  /// Plays `clip` once over whatever plays already, at the channel volume × `volumeScale`.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  /// Stops the clip and every one-shot.
  void Stop();
  /// True while the clip or any one-shot plays.
  bool IsPlaying() const;
  /// Seconds into the clip started by `Play` (0 when it is not playing).
  double Time() const;

 private:
  struct OneShot {
    VoiceId voice;
    float scale = 1.0f;
  };
  void DropFinishedOneShots();

  Mixer* mixer;
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool playOnEnable = true;
  bool enabled = true;
  VoiceId voice;
  std::vector<OneShot> oneShots;
};

}  // namespace engine
