#include "platform/audio/Music.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "platform/audio/Synth.h"

namespace engine::synth {
namespace {

// A note of a part: start and length in sixteenths, MIDI note number.
struct Note {
  int step;
  int length;
  int note;
};

struct Song {
  const char* name;
  float bpm;
  bool flute;                            // the lead's voice: flute-like, or a soft pulse
  std::vector<std::vector<int>> chords;  // one triad per bar
  std::vector<Note> melody;
};

constexpr int kStepsPerBar = 16;
constexpr int kBars = 8;

Song Bright() {
  return {"music-1",
          116.0f,
          false,
          {{60, 64, 67},
           {59, 62, 67},
           {57, 60, 64},
           {57, 60, 65},
           {60, 64, 67},
           {59, 62, 67},
           {57, 60, 65},
           {59, 62, 67}},
          {{0, 2, 76},   {2, 2, 79},   {4, 4, 84},   {10, 2, 79},  {12, 4, 76},  {16, 2, 74},
           {18, 2, 79},  {20, 4, 83},  {26, 2, 81},  {28, 4, 79},  {32, 2, 84},  {34, 2, 83},
           {36, 4, 81},  {42, 2, 76},  {44, 4, 81},  {48, 2, 81},  {50, 2, 79},  {52, 2, 77},
           {54, 2, 76},  {56, 4, 74},  {60, 4, 72},  {64, 4, 79},  {68, 2, 76},  {70, 2, 79},
           {72, 6, 84},  {78, 2, 86},  {80, 4, 86},  {84, 2, 83},  {86, 2, 79},  {88, 4, 81},
           {92, 4, 83},  {96, 4, 81},  {100, 2, 84}, {102, 2, 81}, {104, 4, 77}, {108, 4, 79},
           {112, 2, 83}, {114, 2, 81}, {116, 4, 79}, {120, 4, 74}, {124, 2, 77}, {126, 2, 74}}};
}

Song Calm() {
  return {"music-2",
          96.0f,
          true,
          {{57, 60, 64},
           {57, 60, 65},
           {55, 60, 64},
           {55, 59, 62},
           {57, 60, 64},
           {57, 60, 65},
           {55, 59, 62},
           {57, 60, 64}},
          {{0, 4, 76},   {4, 4, 81},   {8, 2, 79},   {10, 2, 76},  {12, 4, 74},  {16, 4, 72},
           {20, 4, 77},  {24, 2, 76},  {26, 2, 74},  {28, 4, 72},  {32, 4, 76},  {36, 4, 79},
           {40, 4, 84},  {44, 2, 83},  {46, 2, 79},  {48, 6, 74},  {54, 2, 71},  {56, 4, 74},
           {60, 4, 79},  {64, 4, 81},  {68, 4, 84},  {72, 2, 83},  {74, 2, 81},  {76, 4, 76},
           {80, 4, 77},  {84, 4, 81},  {88, 2, 79},  {90, 2, 77},  {92, 4, 76},  {96, 4, 74},
           {100, 4, 79}, {104, 4, 83}, {108, 2, 81}, {110, 2, 79}, {112, 8, 81}, {120, 4, 76},
           {124, 2, 72}, {126, 2, 74}}};
}

class Arranger {
 public:
  explicit Arranger(const Song& song)
      : stepFrames(int(std::lround(kRate * 60.0 / song.bpm / 4.0))),
        buffer(Buffer(TotalFrames(), 2)) {}

  float StepSeconds() const { return float(stepFrames) / kRate; }
  int TotalFrames() const { return stepFrames * kStepsPerBar * kBars; }

  // Every part writes with wrap-around: tails past the end ring on at the start.
  void Add(int step, const std::vector<float>& sound, float left, float right) {
    AddInto(buffer, 2, step * stepFrames, sound, left, right, true);
  }

  std::vector<float> Take() { return std::move(buffer); }

 private:
  int stepFrames;
  std::vector<float> buffer;
};

std::vector<float> Lead(bool flute, float note, float seconds) {
  const float f = NoteFrequency(note);
  Oscillator a, b(0.3f), vib;
  Biquad tone = Biquad::LowPass(flute ? 2500.0f : 2200.0f, 0.7f);
  Noise breath(7);
  auto s = Render(seconds + 0.3f, [&](float t) {
    const float v = 1.0f + 0.004f * vib.Sine(5.0f) * std::min(t / 0.3f, 1.0f);
    float x;
    if (flute) {
      x = 0.7f * a.Triangle(f * v) + 0.3f * b.Sine(2 * f * v) + 0.03f * breath.White();
    } else {  // two slightly detuned pulses
      x = 0.5f * a.Pulse(f * v * 1.0035f, 0.3f) + 0.5f * b.Pulse(f * v / 1.0035f, 0.3f);
    }
    return tone.Process(x) * Gate(t, 0.012f, seconds * 0.9f, 0.08f);
  });
  FadeEnds(s, 0.001f, 0.02f);
  return s;
}

std::vector<float> Pad(float note, float seconds) {
  const float f = NoteFrequency(note);
  Oscillator a, b(0.5f);
  Biquad tone = Biquad::LowPass(1400.0f, 0.6f);
  auto s = Render(seconds + 0.5f, [&](float t) {
    return tone.Process(a.Saw(f * 1.004f) + b.Saw(f / 1.004f)) * Gate(t, 0.12f, seconds, 0.18f);
  });
  FadeEnds(s, 0.001f, 0.05f);
  return s;
}

std::vector<float> Bass(float note, float seconds) {
  const float f = NoteFrequency(note);
  Oscillator a, b;
  Biquad tone = Biquad::LowPass(600.0f, 0.9f);
  auto s = Render(seconds + 0.1f, [&](float t) {
    return tone.Process(0.7f * a.Triangle(f) + 0.3f * b.Saw(f)) *
           Gate(t, 0.005f, seconds * 0.85f, 0.04f);
  });
  FadeEnds(s, 0.001f, 0.02f);
  return s;
}

std::vector<float> Kick() {
  Oscillator o;
  auto s = Render(0.35f, [&](float t) {
    return o.Sine(45.0f + 90.0f * Decay(t, 0.03f)) * Strike(t, 0.001f, 0.12f);
  });
  FadeEnds(s, 0.0005f, 0.03f);
  return s;
}

std::vector<float> Snare(Noise& noise) {
  Biquad band = Biquad::BandPass(1800.0f, 0.7f);
  Oscillator body;
  auto s = Render(0.25f, [&](float t) {
    return band.Process(noise.White()) * 1.4f * Strike(t, 0.001f, 0.08f) +
           body.Sine(190.0f) * 0.4f * Strike(t, 0.001f, 0.04f);
  });
  FadeEnds(s, 0.0005f, 0.03f);
  return s;
}

std::vector<float> Hat(Noise& noise, float tau) {
  Biquad high = Biquad::HighPass(7000.0f, 0.7f);
  auto s = Render(tau * 5.0f,
                  [&](float t) { return high.Process(noise.White()) * Strike(t, 0.0005f, tau); });
  FadeEnds(s, 0.0003f, 0.01f);
  return s;
}

// Renders each distinct note once; songs repeat most of theirs.
class NoteCache {
 public:
  const std::vector<float>& Get(int kind, int note, int steps,
                                const std::function<std::vector<float>()>& render) {
    auto [it, fresh] = cache.try_emplace({kind, note, steps});
    if (fresh) it->second = render();
    return it->second;
  }

 private:
  std::map<std::tuple<int, int, int>, std::vector<float>> cache;
};

std::shared_ptr<const AudioClip> Arrange(const Song& song) {
  Arranger mix(song);
  const float step = mix.StepSeconds();
  NoteCache notes;
  enum { kLead, kPad, kBass };
  for (const Note& n : song.melody) {
    const auto& lead = notes.Get(kLead, n.note, n.length,
                                 [&] { return Lead(song.flute, float(n.note), n.length * step); });
    mix.Add(n.step, lead, 0.35f, 0.5f);
    mix.Add(n.step + 3, lead, 0.14f, 0.06f);  // an echo, off to the left
  }
  Noise noise(131);
  const std::vector<float> kick = Kick();
  const std::vector<float> snares[] = {Snare(noise), Snare(noise)};
  const std::vector<float> closedHat = Hat(noise, 0.02f), openHat = Hat(noise, 0.09f);
  // The bass walks root, fifth and octave in eighths under each chord.
  const int bassSteps[] = {0, 3, 6, 8, 10, 12, 14};
  const int bassOffsets[] = {0, 0, 7, 12, 0, 7, 0};
  const int bassLengths[] = {3, 1, 2, 2, 2, 2, 2};
  for (int bar = 0; bar < kBars; ++bar) {
    const std::vector<int>& chord = song.chords[std::size_t(bar)];
    const int start = bar * kStepsPerBar;
    for (int note : chord) {
      const auto& pad = notes.Get(kPad, note, kStepsPerBar,
                                  [&] { return Pad(float(note), kStepsPerBar * step); });
      mix.Add(start, pad, note % 2 ? 0.09f : 0.06f, note % 2 ? 0.06f : 0.09f);
    }
    const int root = chord[0] % 12 + 36;
    for (int i = 0; i < 7; ++i) {
      const int note = root + bassOffsets[i];
      const auto& bass = notes.Get(kBass, note, bassLengths[i],
                                   [&] { return Bass(float(note), bassLengths[i] * step); });
      mix.Add(start + bassSteps[i], bass, 0.45f, 0.45f);
    }
    mix.Add(start, kick, 0.7f, 0.7f);
    mix.Add(start + 8, kick, 0.7f, 0.7f);
    if (bar % 2 == 1) mix.Add(start + 10, kick, 0.45f, 0.45f);
    mix.Add(start + 4, snares[0], 0.4f, 0.35f);
    mix.Add(start + 12, snares[1], 0.4f, 0.35f);
    for (int s = 0; s < kStepsPerBar; s += 2) {
      const bool open = s == 14 && bar % 4 == 3;
      const float accent = s % 4 == 0 ? 0.16f : 0.1f;
      mix.Add(start + s, open ? openHat : closedHat, accent * 1.2f, accent * 0.8f);
    }
  }
  std::vector<float> s = mix.Take();
  Normalize(s, 0.6f);
  return MakeClip(song.name, 2, mix.TotalFrames(), std::move(s));
}

}  // namespace

std::shared_ptr<const AudioClip> Music(int song) {
  return Arrange(song == 0 ? Bright() : Calm());
}

std::shared_ptr<const AudioClip> Ambience() {
  const int frames = Frames(8.0f);
  std::vector<float> s = Buffer(frames, 2);
  for (int c = 0; c < 2; ++c) {
    Noise noise(141u + std::uint32_t(c));
    std::vector<float> table = Buffer(frames);
    for (float& v : table) v = noise.White();
    Biquad band = Biquad::BandPass(450.0f, 0.6f);
    OnePole soft(1200.0f);
    auto wind = RenderLoop(frames, [&](int i) {
      const float gust = 0.55f + 0.45f * std::sin(kTwoPi * (2.0f * i / frames + 0.3f * c));
      return soft.Low(band.Process(table[std::size_t(i)])) * gust;
    });
    AddInto(s, 2, 0, wind, c == 0 ? 1.0f : 0.0f, c == 0 ? 0.0f : 1.0f, true);
  }
  Noise rnd(143);
  for (int bird = 0; bird < 6; ++bird) {
    const int start = int(rnd.Uniform() * frames);
    const float pitch = 2800.0f + 1400.0f * rnd.Uniform();
    const float pan = rnd.Uniform();
    const int chirps = 3 + int(rnd.Uniform() * 3);
    for (int n = 0; n < chirps; ++n) {
      Oscillator o;
      const float sweep = rnd.Uniform() > 0.5f ? 1.0f : -1.0f;
      auto chirp = Render(0.08f, [&](float t) {
        return o.Sine(pitch * (1.0f + sweep * 3.0f * t)) * Strike(t, 0.005f, 0.025f);
      });
      FadeEnds(chirp, 0.001f, 0.01f);
      AddInto(s, 2, start + Frames(0.11f * n), chirp, 0.12f * (1 - pan), 0.12f * pan, true);
    }
  }
  Normalize(s, 0.45f);
  return MakeClip("ambience", 2, frames, std::move(s));
}

}  // namespace engine::synth
