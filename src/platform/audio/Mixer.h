#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/audio/AudioClip.h"

namespace engine {

/// Names one voice of the mixer; stale once the voice's slot is reused.
struct VoiceId {
  int slot = -1;
  std::uint32_t generation = 0;
  /// True when it was ever handed out by `Mixer::Play`.
  bool Valid() const { return slot >= 0; }
};

/// How a voice plays its clip.
struct VoiceSettings {
  /// Gain 0..1.
  float volume = 1.0f;
  /// Playback rate: 2 plays twice as fast and an octave higher, 0..3.
  float pitch = 1.0f;
  /// Wrap to the start at the end instead of stopping.
  bool loop = false;
};

/// Our software mixer: a fixed set of voices, each with its own clip, volume, pitch and loop,
/// summed into stereo float frames. The output device's thread calls `Mix`; everything else
/// is main-thread API. One small mutex guards the voices; `Mix` never allocates or frees.
class Mixer {
 public:
  static constexpr int kMaxVoices = 64;
  static constexpr int kOutputChannels = 2;

  /// Output frames per second the device consumes.
  explicit Mixer(int outputRate = 48000);

  /// Changes the output rate (set by the device when it opens, before it mixes).
  void SetOutputRate(int framesPerSecond);
  /// Output frames per second.
  int OutputRate() const;

  /// Starts a voice; returns an invalid id when the clip is empty or every voice is busy.
  VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
  /// Fades the voice out over a few milliseconds; it stops counting as playing at once.
  void Stop(VoiceId id);
  /// Volume 0..1 of a playing voice; changes glide over a few milliseconds.
  void SetVolume(VoiceId id, float volume);
  /// Playback rate 0..3 of a playing voice.
  void SetPitch(VoiceId id, float pitch);
  /// Loop flag of a playing voice.
  void SetLoop(VoiceId id, bool loop);
  /// True while the voice plays (not after its end, `Stop`, or reuse of its slot).
  bool IsPlaying(VoiceId id) const;
  /// Seconds into the voice's clip (0 when it no longer plays).
  double PlaybackTime(VoiceId id) const;
  /// Voices playing now.
  int PlayingVoices() const;

  /// Overall gain 0..1 applied after all voices; changes glide over a few milliseconds.
  void SetMasterVolume(float volume);
  /// Overall gain 0..1.
  float MasterVolume() const;

  /// Called on the main thread for every voice started (for the null device's record).
  void SetPlayObserver(std::function<void(const AudioClip&, const VoiceSettings&)> observer);

  /// Writes `frames` stereo frames (interleaved, -1..1) of the sum of all voices.
  void Mix(float* out, int frames);
  /// Moves every voice on by `frames` output frames exactly as `Mix` would (positions, glides,
  /// ends), without making the sound: for an output nobody hears.
  void Skip(int frames);

 private:
  enum class VoiceState { Free, Playing, Stopping };
  struct Voice {
    std::shared_ptr<const AudioClip> clip;  // released on the main thread only
    VoiceState state = VoiceState::Free;
    std::uint32_t generation = 0;
    double position = 0.0;  // in clip frames
    float gain = 0.0f;      // current, glides toward the target
    float targetGain = 0.0f;
    float pitch = 1.0f;
    bool loop = false;
  };

  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  // Plays `frames` of the voice, adding its sound to `out` when there is one.
  template <bool kSounding>
  void PlayVoice(Voice& voice, float* out, int frames, float gainStep);
  void GlideMaster(float* out, int frames, float gainStep);

  mutable std::mutex mutex;
  std::array<Voice, kMaxVoices> voices;
  int outputRate;
  float masterGain = 1.0f;
  float masterTarget = 1.0f;
  std::function<void(const AudioClip&, const VoiceSettings&)> playObserver;
};

}  // namespace engine
