#pragma once

#include <memory>

#include "platform/audio/AudioChannel.h"
#include "platform/core/Behaviour.h"

namespace engine {

/// A sound source on a scene object, playing through the current `AudioSystem` (silent when
/// there is none). It plays its clip when enabled if `playOnAwake` is set, and stops when
/// disabled, deactivated or destroyed.
class AudioSource final : public Behaviour {
 public:
  AudioSource();

  void SetClip(std::shared_ptr<const AudioClip> clip) { channel.SetClip(std::move(clip)); }
  const std::shared_ptr<const AudioClip>& clip() const { return channel.Clip(); }
  /// 0..1.
  void SetVolume(float volume) { channel.SetVolume(volume); }
  float volume() const { return channel.Volume(); }
  /// Playback rate 0..3 (the engine's pitch).
  void SetPitch(float pitch) { channel.SetPitch(pitch); }
  float pitch() const { return channel.Pitch(); }
  void SetLoop(bool loop) { channel.SetLoop(loop); }
  bool loop() const { return channel.Loop(); }
  /// Plays the clip each time the source is enabled (on by default).
  void SetPlayOnAwake(bool play) { channel.SetPlayOnEnable(play); }
  bool playOnAwake() const { return channel.PlayOnEnable(); }

  /// Plays the clip from its start (nothing while disabled).
  void Play() { channel.Play(); }
  /// Plays `clip` once over whatever plays, at volume × `volumeScale`.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f) {
    channel.PlayOneShot(std::move(clip), volumeScale);
  }
  void Stop() { channel.Stop(); }
  /// The clip or a one-shot is playing.
  bool isPlaying() const { return channel.IsPlaying(); }
  /// Seconds into the clip.
  double time() const { return channel.Time(); }

  void OnEnable() override { channel.SetEnabled(true); }
  void OnDisable() override { channel.SetEnabled(false); }
  void OnDestroy() override { channel.Stop(); }

 private:
  AudioChannel channel;
};

}  // namespace engine
