#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

/// Small building blocks for the clips we synthesise at start-up: noise, filters,
/// oscillators, envelopes and buffer helpers. Times in seconds, frequencies in hertz.
namespace engine::synth {

/// Sample rate of every synthesised clip.
constexpr int kRate = 44100;
constexpr float kTwoPi = 6.28318530718f;

/// Deterministic white noise (xorshift), so every run builds the same clips.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state(seed ? seed : 1u) {}
  /// Uniform in -1..1.
  float White();
  /// Uniform in 0..1.
  float Uniform();

 private:
  std::uint32_t state;
};

/// One-pole low-pass (and its complementary high-pass).
class OnePole {
 public:
  explicit OnePole(float cutoff) { SetCutoff(cutoff); }
  void SetCutoff(float cutoff);
  float Low(float x) { return y += a * (x - y); }
  float High(float x) { return x - Low(x); }

 private:
  float a = 0.0f;
  float y = 0.0f;
};

/// Second-order filter (the usual cookbook forms).
class Biquad {
 public:
  static Biquad LowPass(float cutoff, float q);
  static Biquad HighPass(float cutoff, float q);
  /// Band-pass with 0 dB at its centre.
  static Biquad BandPass(float centre, float q);
  float Process(float x);

 private:
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float z1 = 0, z2 = 0;
};

/// A free-running oscillator; each call advances one sample at `kRate`.
class Oscillator {
 public:
  explicit Oscillator(float phase = 0.0f) : phase(phase) {}
  float Sine(float frequency);
  /// Band-limited sawtooth.
  float Saw(float frequency);
  /// Band-limited pulse with the given duty cycle, centred on zero.
  float Pulse(float frequency, float duty = 0.5f);
  float Triangle(float frequency);

 private:
  float Advance(float frequency);
  float phase;
};

/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteFrequency(float note);
/// exp(-t / tau): a natural decay.
float Decay(float t, float tau);
/// Rises linearly over `attack`, then decays with `tau`.
float Strike(float t, float attack, float tau);
/// Attack, hold until `length`, then release; 0 before 0.
float Gate(float t, float attack, float length, float release);

/// While one lives, `Buffer`, `Render` and `RenderLoop` give empty buffers without running their
/// sample functions, `AddInto`, `Normalize` and `FadeEnds` do nothing, and `MakeClip` makes a
/// silent clip of the given length: clips keep their lengths but cost next to nothing to build
/// (nobody hears them).
class SilentScope {
 public:
  SilentScope();
  ~SilentScope();
  SilentScope(const SilentScope&) = delete;
  SilentScope& operator=(const SilentScope&) = delete;
};

/// Frames for a duration.
int Frames(float seconds);
/// A buffer of `frames` × `channels` zeros to add sounds into.
std::vector<float> Buffer(int frames, int channels = 1);
/// A mono buffer of `seconds` filled by `sample(t)`.
std::vector<float> Render(float seconds, const std::function<float(float)>& sample);
/// Adds a mono sound into an interleaved buffer at `startFrame` with left/right gains; with
/// `wrap` what runs past the end continues at the start (seamless loops).
void AddInto(std::vector<float>& buffer, int channels, int startFrame,
             const std::vector<float>& sound, float left, float right, bool wrap);
/// Scales so the largest magnitude is `peak`.
void Normalize(std::vector<float>& samples, float peak);
/// Fades in over `in` and out over `out` seconds (no clicks at either end).
void FadeEnds(std::vector<float>& mono, float in, float out);
/// A seamless mono loop of `frames`: `sample(i)` must repeat every `frames`; the filters it
/// runs settle during a first pass that is thrown away.
std::vector<float> RenderLoop(int frames, const std::function<float(int)>& sample);
/// Wraps `frames` × `channels` samples into a shared clip.
std::shared_ptr<const AudioClip> MakeClip(std::string name, int channels, int frames,
                                          std::vector<float> samples);

}  // namespace engine::synth
