#include "platform/audio/Synth.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine::synth {

float Noise::White() {
  return Uniform() * 2.0f - 1.0f;
}

float Noise::Uniform() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return float(state >> 8) / float(1u << 24);
}

void OnePole::SetCutoff(float cutoff) {
  a = 1.0f - std::exp(-kTwoPi * std::clamp(cutoff, 1.0f, kRate * 0.45f) / kRate);
}

namespace {

struct Coefficients {
  float cosW, alpha;
};

Coefficients Prepare(float frequency, float q) {
  const float w = kTwoPi * std::clamp(frequency, 10.0f, kRate * 0.45f) / kRate;
  return {std::cos(w), std::sin(w) / (2.0f * std::max(q, 0.05f))};
}

}  // namespace

Biquad Biquad::LowPass(float cutoff, float q) {
  auto [c, alpha] = Prepare(cutoff, q);
  const float a0 = 1 + alpha;
  Biquad f;
  f.b0 = (1 - c) / 2 / a0;
  f.b1 = (1 - c) / a0;
  f.b2 = f.b0;
  f.a1 = -2 * c / a0;
  f.a2 = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(float cutoff, float q) {
  auto [c, alpha] = Prepare(cutoff, q);
  const float a0 = 1 + alpha;
  Biquad f;
  f.b0 = (1 + c) / 2 / a0;
  f.b1 = -(1 + c) / a0;
  f.b2 = f.b0;
  f.a1 = -2 * c / a0;
  f.a2 = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(float centre, float q) {
  auto [c, alpha] = Prepare(centre, q);
  const float a0 = 1 + alpha;
  Biquad f;
  f.b0 = alpha / a0;
  f.b1 = 0;
  f.b2 = -alpha / a0;
  f.a1 = -2 * c / a0;
  f.a2 = (1 - alpha) / a0;
  return f;
}

float Biquad::Process(float x) {
  // Transposed direct form II.
  const float y = b0 * x + z1;
  z1 = b1 * x - a1 * y + z2;
  z2 = b2 * x - a2 * y;
  return y;
}

namespace {

// Softens the jump of a naive waveform at its discontinuity (polyBLEP).
float Blep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

}  // namespace

float Oscillator::Advance(float frequency) {
  const float p = phase;
  phase += frequency / kRate;
  phase -= std::floor(phase);
  return p;
}

float Oscillator::Sine(float frequency) {
  return std::sin(kTwoPi * Advance(frequency));
}

float Oscillator::Saw(float frequency) {
  const float dt = frequency / kRate;
  const float p = Advance(frequency);
  return 2.0f * p - 1.0f - Blep(p, dt);
}

float Oscillator::Pulse(float frequency, float duty) {
  const float dt = frequency / kRate;
  const float p = Advance(frequency);
  float v = p < duty ? 1.0f : -1.0f;
  v += Blep(p, dt);
  float q = p - duty;
  q -= std::floor(q);
  v -= Blep(q, dt);
  return v - (2.0f * duty - 1.0f);  // centred on zero
}

float Oscillator::Triangle(float frequency) {
  const float p = Advance(frequency);
  return 1.0f - 4.0f * std::abs(p - 0.5f);
}

float NoteFrequency(float note) {
  return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

float Decay(float t, float tau) {
  return t < 0 ? 0.0f : std::exp(-t / tau);
}

float Strike(float t, float attack, float tau) {
  if (t < 0) return 0.0f;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

float Gate(float t, float attack, float length, float release) {
  if (t < 0) return 0.0f;
  if (t < attack) return t / attack;
  if (t < length) return 1.0f;
  return std::exp(-(t - length) / release);
}

namespace {
thread_local int silentScopes = 0;  // each thread builds its own clips
}

SilentScope::SilentScope() {
  ++silentScopes;
}

SilentScope::~SilentScope() {
  --silentScopes;
}

int Frames(float seconds) {
  return std::max(1, int(std::lround(seconds * kRate)));
}

std::vector<float> Buffer(int frames, int channels) {
  if (silentScopes > 0) return {};
  return std::vector<float>(std::size_t(frames) * std::size_t(channels));
}

std::vector<float> Render(float seconds, const std::function<float(float)>& sample) {
  if (silentScopes > 0) return {};
  std::vector<float> out(std::size_t(Frames(seconds)));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = sample(float(i) / kRate);
  return out;
}

void AddInto(std::vector<float>& buffer, int channels, int startFrame,
             const std::vector<float>& sound, float left, float right, bool wrap) {
  const int frames = int(buffer.size()) / channels;
  if (frames == 0 || silentScopes > 0) return;
  int f = startFrame;
  if (wrap) {
    f %= frames;
    if (f < 0) f += frames;
  }
  const float mono = 0.5f * (left + right);
  for (float v : sound) {
    if (f >= frames) {
      if (!wrap) break;
      f = 0;
    }
    if (f >= 0) {
      if (channels == 1) {
        buffer[std::size_t(f)] += v * mono;
      } else {
        buffer[std::size_t(f) * 2] += v * left;
        buffer[std::size_t(f) * 2 + 1] += v * right;
      }
    }
    ++f;
  }
}

void Normalize(std::vector<float>& samples, float peak) {
  if (silentScopes > 0) return;
  float top = 0.0f;
  for (float s : samples) top = std::max(top, std::abs(s));
  if (top <= 0.0f) return;
  const float k = peak / top;
  for (float& s : samples) s *= k;
}

void FadeEnds(std::vector<float>& mono, float in, float out) {
  if (silentScopes > 0) return;
  const int half = int(mono.size()) / 2;
  const int nIn = std::min(Frames(in), half);
  const int nOut = std::min(Frames(out), half);
  for (int i = 0; i < nIn; ++i) mono[i] *= float(i) / nIn;
  for (int i = 0; i < nOut; ++i) mono[mono.size() - 1 - i] *= float(i) / nOut;
}

std::vector<float> RenderLoop(int frames, const std::function<float(int)>& sample) {
  if (silentScopes > 0) return {};
  std::vector<float> out(std::size_t(std::max(frames, 1)));
  for (int i = 0; i < 2 * frames; ++i) {
    const float v = sample(i % frames);
    if (i >= frames) out[std::size_t(i - frames)] = v;
  }
  return out;
}

std::shared_ptr<const AudioClip> MakeClip(std::string name, int channels, int frames,
                                          std::vector<float> samples) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = kRate;
  clip->channels = channels;
  if (silentScopes > 0) {
    clip->silentFrames = frames;
  } else {
    assert(samples.size() == std::size_t(frames) * std::size_t(channels));
    clip->SetSamples(samples);
  }
  return clip;
}

}  // namespace engine::synth
