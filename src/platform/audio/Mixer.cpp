#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Gain changes glide over this long so volume steps and stops do not click.
constexpr double kGlideSeconds = 0.005;
constexpr float kMaxPitch = 3.0f;

float Clamp01(float v) {
  return std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
}
float ClampPitch(float p) {
  return std::clamp(std::isfinite(p) ? p : 1.0f, 0.0f, kMaxPitch);
}

float Glide(float current, float target, float step) {
  if (current < target) return std::min(current + step, target);
  return std::max(current - step, target);
}

}  // namespace

Mixer::Mixer(int outputRate) : outputRate(std::max(outputRate, 1)) {}

void Mixer::SetOutputRate(int framesPerSecond) {
  std::lock_guard lock(mutex);
  outputRate = std::max(framesPerSecond, 1);
}

int Mixer::OutputRate() const {
  std::lock_guard lock(mutex);
  return outputRate;
}

VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
  if (!clip || clip->Frames() == 0 || clip->sampleRate <= 0 ||
      (clip->channels != 1 && clip->channels != 2)) {
    return {};
  }
  std::function<void(const AudioClip&, const VoiceSettings&)> observer;
  VoiceId id;
  {
    std::lock_guard lock(mutex);
    for (int i = 0; i < kMaxVoices; ++i) {
      Voice& v = voices[i];
      if (v.state != VoiceState::Free) continue;
      v.clip.reset();  // finished voices hand their clips back here, off the audio thread
      if (id.Valid()) continue;
      v.clip = clip;
      v.state = VoiceState::Playing;
      ++v.generation;
      v.position = 0.0;
      v.targetGain = v.gain = Clamp01(settings.volume);
      v.pitch = ClampPitch(settings.pitch);
      v.loop = settings.loop;
      id = {i, v.generation};
    }
    observer = playObserver;
  }
  if (id.Valid() && observer) {
    observer(*clip, {Clamp01(settings.volume), ClampPitch(settings.pitch), settings.loop});
  }
  return id;
}

Mixer::Voice* Mixer::Find(VoiceId id) {
  if (id.slot < 0 || id.slot >= kMaxVoices) return nullptr;
  Voice& v = voices[id.slot];
  return v.generation == id.generation && v.state == VoiceState::Playing ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const {
  return const_cast<Mixer*>(this)->Find(id);
}

void Mixer::Stop(VoiceId id) {
  std::lock_guard lock(mutex);
  if (Voice* v = Find(id)) {
    v->state = VoiceState::Stopping;
    v->targetGain = 0.0f;
  }
}

void Mixer::SetVolume(VoiceId id, float volume) {
  std::lock_guard lock(mutex);
  if (Voice* v = Find(id)) v->targetGain = Clamp01(volume);
}

void Mixer::SetPitch(VoiceId id, float pitch) {
  std::lock_guard lock(mutex);
  if (Voice* v = Find(id)) v->pitch = ClampPitch(pitch);
}

void Mixer::SetLoop(VoiceId id, bool loop) {
  std::lock_guard lock(mutex);
  if (Voice* v = Find(id)) v->loop = loop;
}

bool Mixer::IsPlaying(VoiceId id) const {
  std::lock_guard lock(mutex);
  return Find(id) != nullptr;
}

double Mixer::PlaybackTime(VoiceId id) const {
  std::lock_guard lock(mutex);
  const Voice* v = Find(id);
  return v ? v->position / v->clip->sampleRate : 0.0;
}

int Mixer::PlayingVoices() const {
  std::lock_guard lock(mutex);
  return int(std::count_if(voices.begin(), voices.end(),
                           [](const Voice& v) { return v.state == VoiceState::Playing; }));
}

void Mixer::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex);
  masterTarget = Clamp01(volume);
}

float Mixer::MasterVolume() const {
  std::lock_guard lock(mutex);
  return masterTarget;
}

void Mixer::SetPlayObserver(std::function<void(const AudioClip&, const VoiceSettings&)> observer) {
  std::lock_guard lock(mutex);
  playObserver = std::move(observer);
}

namespace {

// Output frames, from 1, until a clip position moving `step` a frame from `start` reaches
// `length`: the first n with start + n * step >= length, worked out with that same expression so
// that skipping ends a clip on the very frame mixing would.
long FramesToEnd(double start, double step, int length) {
  long n = std::max(1L, long(std::ceil((length - start) / step)));
  while (n > 1 && start + double(n - 1) * step >= length) --n;
  while (start + double(n) * step < length) ++n;
  return n;
}

}  // namespace

template <bool kSounding>
void Mixer::PlayVoice(Voice& v, float* out, int frames, float gainStep) {
  const AudioClip& clip = *v.clip;
  const int length = clip.Frames();
  const int channels = clip.channels;
  const std::int16_t* data = clip.samples.data();
  const double step = double(v.pitch) * clip.sampleRate / outputRate;
  // The position is worked out afresh from where this pass began (and from each wrap), not summed
  // frame by frame: it carries no growing error, and a skip can jump straight to it.
  double start = v.position;
  long moved = 0;
  double position = start;
  float gain = v.gain;
  // Moves one frame on; false once a one-shot has played to its end.
  auto advance = [&] {
    position = start + double(++moved) * step;
    if (position >= length) {
      if (!v.loop) {
        v.state = VoiceState::Free;
        return false;
      }
      start = position = std::fmod(position, double(length));
      moved = 0;
    }
    return true;
  };
  if (!kSounding && v.state == VoiceState::Playing && gain == v.targetGain) {
    // A steady gain glides nowhere, so only the position moves: straight to each wrap or the end.
    long left = frames;
    while (left > 0 && step > 0) {
      const long toEnd = FramesToEnd(start, step, length);
      if (toEnd > left) {
        position = start + double(left) * step;
        break;
      }
      moved = toEnd - 1;
      left -= toEnd;
      if (!advance()) break;
    }
    v.position = position;
    return;
  }
  for (int f = 0; f < frames; ++f) {
    gain = Glide(gain, v.targetGain, gainStep);
    if constexpr (kSounding) {
      const float toUnit = gain / AudioClip::kFullScale;
      const int i = int(position);
      const float frac = float(position - i);
      // The frame after the last is the first when looping, the last itself otherwise.
      const int next = i + 1 < length ? i + 1 : (v.loop ? 0 : i);
      for (int c = 0; c < kOutputChannels; ++c) {
        const int src = channels == 2 ? c : 0;
        const float a = float(data[i * channels + src]);
        const float b = float(data[next * channels + src]);
        out[f * kOutputChannels + c] += (a + (b - a) * frac) * toUnit;
      }
    }
    if (v.state == VoiceState::Stopping && gain <= 0.0f) {
      v.state = VoiceState::Free;
      break;
    }
    if (!advance()) break;
  }
  v.position = position;
  v.gain = gain;
}

void Mixer::GlideMaster(float* out, int frames, float gainStep) {
  for (int f = 0; f < frames; ++f) {
    masterGain = Glide(masterGain, masterTarget, gainStep);
    if (!out) continue;
    for (int c = 0; c < kOutputChannels; ++c) {
      float& s = out[f * kOutputChannels + c];
      s = std::clamp(s * masterGain, -1.0f, 1.0f);
    }
  }
}

void Mixer::Mix(float* out, int frames) {
  std::fill(out, out + frames * kOutputChannels, 0.0f);
  std::lock_guard lock(mutex);
  const float gainStep = float(1.0 / (kGlideSeconds * outputRate));
  for (Voice& v : voices) {
    if (v.state == VoiceState::Free) continue;
    // A silent clip has no samples to read: it moves on like any other, adding nothing.
    if (v.clip->Silent()) {
      PlayVoice<false>(v, nullptr, frames, gainStep);
    } else {
      PlayVoice<true>(v, out, frames, gainStep);
    }
  }
  GlideMaster(out, frames, gainStep);
}

void Mixer::Skip(int frames) {
  std::lock_guard lock(mutex);
  const float gainStep = float(1.0 / (kGlideSeconds * outputRate));
  for (Voice& v : voices) {
    if (v.state != VoiceState::Free) PlayVoice<false>(v, nullptr, frames, gainStep);
  }
  if (masterGain != masterTarget) GlideMaster(nullptr, frames, gainStep);
}

}  // namespace engine
