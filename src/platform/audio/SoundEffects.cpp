#include "platform/audio/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/Synth.h"

namespace engine::synth {
namespace {

std::vector<float> NoiseTable(int frames, std::uint32_t seed) {
  Noise noise(seed);
  std::vector<float> table = Buffer(std::max(frames, 1));
  for (float& v : table) v = noise.White();
  return table;
}

// One firing cycle of the engine at phase 0..1: a decaying burst of a few harmonics.
float FiringCycle(float phase) {
  const float d = std::exp(-phase * 5.0f);
  return d * (0.55f * std::sin(kTwoPi * 2 * phase) + 0.30f * std::sin(kTwoPi * 5 * phase + 0.5f) +
              0.15f * std::sin(kTwoPi * 9 * phase)) +
         0.6f * std::sin(kTwoPi * phase);
}

std::shared_ptr<const AudioClip> Mono(const char* name, int frames, std::vector<float> s,
                                      float peak) {
  Normalize(s, peak);
  return MakeClip(name, 1, frames, std::move(s));
}

// A short filtered noise burst, the grain of cracks, drops and claps.
std::vector<float> Burst(Noise& noise, float seconds, float centre, float q, float tau) {
  Biquad band = Biquad::BandPass(centre, q);
  return Render(seconds,
                [&](float t) { return band.Process(noise.White()) * Strike(t, 0.0005f, tau); });
}

}  // namespace

std::shared_ptr<const AudioClip> EngineLoop() {
  // One second holding exactly 60 firing cycles, so the loop joins on a cycle boundary.
  constexpr int kCycleFrames = kRate / 60;
  const int frames = kCycleFrames * 60;
  const std::vector<float> noise = NoiseTable(frames, 11);
  Noise rnd(12);
  std::vector<float> cycleGain(60);
  for (float& g : cycleGain) g = 0.82f + 0.18f * rnd.Uniform();
  Biquad tone = Biquad::LowPass(1300.0f, 0.7f);
  OnePole dc(25.0f);
  auto s = RenderLoop(frames, [&](int i) {
    const float phase = float(i % kCycleFrames) / kCycleFrames;
    const float puff = noise[i] * std::exp(-phase * 7.0f) * 0.35f;
    const float x = cycleGain[std::size_t(i / kCycleFrames)] * (FiringCycle(phase) + puff);
    return dc.High(tone.Process(x));
  });
  return Mono("engine", frames, std::move(s), 0.8f);
}

std::shared_ptr<const AudioClip> Ignition() {
  Noise noise(21);
  Oscillator starter;
  Biquad starterTone = Biquad::LowPass(900.0f, 0.8f);
  Biquad engineTone = Biquad::LowPass(1300.0f, 0.7f);
  OnePole dc(25.0f);
  float enginePhase = 0.0f;
  const float seconds = 1.6f;
  auto s = Render(seconds, [&](float t) {
    float out = 0.0f;
    if (t < 0.75f) {  // the starter: a whine pulsing with each compression
      const float pulse = 0.55f + 0.45f * std::sin(kTwoPi * 9.0f * t);
      const float whine = starter.Saw(170.0f + 40.0f * t) * 0.6f + noise.White() * 0.25f;
      out += starterTone.Process(whine) * pulse * Gate(t, 0.02f, 0.7f, 0.03f) * 0.6f;
    }
    if (t > 0.62f) {  // the engine catches, revs and settles toward idle
      const float u = t - 0.62f;
      const float rate = 30.0f + 35.0f * Strike(u, 0.18f, 0.35f);
      enginePhase += rate / kRate;
      enginePhase -= std::floor(enginePhase);
      const float level = std::min(u / 0.05f, 1.0f) * (0.55f + 0.45f * Decay(u, 0.5f));
      out += engineTone.Process(FiringCycle(enginePhase) +
                                noise.White() * 0.2f * std::exp(-enginePhase * 7.0f)) *
             level;
    }
    return dc.High(out);
  });
  FadeEnds(s, 0.002f, 0.15f);
  return Mono("ignition", Frames(seconds), std::move(s), 0.8f);
}

std::shared_ptr<const AudioClip> Coin() {
  Oscillator a, b;
  Biquad soft = Biquad::LowPass(5000.0f, 0.7f);
  const float seconds = 0.45f;
  auto s = Render(seconds, [&](float t) {
    const float f = t < 0.07f ? NoteFrequency(83) : NoteFrequency(88);
    const float env = t < 0.07f ? Strike(t, 0.002f, 0.2f) : Strike(t - 0.07f, 0.002f, 0.12f);
    return soft.Process(a.Pulse(f, 0.25f) * 0.5f + b.Sine(2 * f) * 0.2f) * env;
  });
  FadeEnds(s, 0.001f, 0.03f);
  return Mono("coin", Frames(seconds), std::move(s), 0.6f);
}

std::shared_ptr<const AudioClip> Checkpoint() {
  const int frames = Frames(1.2f);
  std::vector<float> s = Buffer(frames);
  const int notes[] = {72, 76, 79, 84};
  for (int n = 0; n < 4; ++n) {
    const float f = NoteFrequency(float(notes[n]));
    Oscillator o1, o2(0.25f), o3;
    auto bell = Render(0.9f, [&](float t) {
      return o1.Sine(f) * Strike(t, 0.003f, 0.35f) + o2.Sine(2 * f) * 0.35f * Decay(t, 0.15f) +
             o3.Sine(3.01f * f) * 0.12f * Decay(t, 0.08f);
    });
    FadeEnds(bell, 0.001f, 0.05f);
    AddInto(s, 1, Frames(0.08f * n), bell, 1.0f, 1.0f, false);
  }
  return Mono("checkpoint", frames, std::move(s), 0.7f);
}

std::shared_ptr<const AudioClip> FuelRefill() {
  const int frames = Frames(0.9f);
  std::vector<float> s = Buffer(frames);
  for (int n = 0; n < 5; ++n) {  // rising bubbles
    const float base = 300.0f + 90.0f * n;
    Oscillator o;
    auto blip = Render(0.07f, [&](float t) {
      return o.Sine(base * (1.0f + 8.0f * t)) * Strike(t, 0.004f, 0.025f);
    });
    FadeEnds(blip, 0.001f, 0.01f);
    AddInto(s, 1, Frames(0.085f * n), blip, 1.0f, 1.0f, false);
  }
  Oscillator c1, c2;
  auto chime = Render(0.45f, [&](float t) {
    return (c1.Sine(NoteFrequency(84)) + 0.5f * c2.Sine(NoteFrequency(91))) *
           Strike(t, 0.003f, 0.15f);
  });
  FadeEnds(chime, 0.001f, 0.05f);
  AddInto(s, 1, Frames(0.44f), chime, 0.6f, 0.6f, false);
  return Mono("fuel", frames, std::move(s), 0.6f);
}

std::shared_ptr<const AudioClip> CrashHit() {
  Noise noise(31);
  Oscillator o;
  OnePole thud(900.0f);
  const float seconds = 0.5f;
  auto s = Render(seconds, [&](float t) {
    const float f = 45.0f + 65.0f * Decay(t, 0.06f);
    return o.Sine(f) * Strike(t, 0.002f, 0.09f) +
           thud.Low(noise.White()) * Strike(t, 0.001f, 0.05f);
  });
  FadeEnds(s, 0.0005f, 0.05f);
  return Mono("hit", Frames(seconds), std::move(s), 0.85f);
}

std::shared_ptr<const AudioClip> BoneCrack(int variant) {
  Noise noise(41u + std::uint32_t(variant));
  const int frames = Frames(0.35f);
  std::vector<float> s = Buffer(frames);
  const int cracks = 3 + variant;
  for (int n = 0; n < cracks; ++n) {
    const float at = 0.035f * n + 0.01f * noise.Uniform();
    auto crack = Burst(noise, 0.05f, 2000.0f + 700.0f * noise.Uniform(), 1.2f, 0.008f);
    AddInto(s, 1, Frames(at), crack, 1.0f - 0.15f * n, 1.0f - 0.15f * n, false);
  }
  Oscillator knock;
  auto body = Render(0.12f, [&](float t) { return knock.Sine(420.0f) * Strike(t, 0.001f, 0.03f); });
  AddInto(s, 1, 0, body, 0.5f, 0.5f, false);
  FadeEnds(s, 0.0005f, 0.05f);
  return Mono(variant == 0 ? "bone-crack" : "bone-crack-2", frames, std::move(s), 0.7f);
}

std::shared_ptr<const AudioClip> FireLoop() {
  const int frames = Frames(3.0f);
  const std::vector<float> noise = NoiseTable(frames, 51);
  Biquad roar = Biquad::LowPass(260.0f, 0.7f);
  OnePole hiss(3500.0f);
  auto s = RenderLoop(frames, [&](int i) {
    const float swell = 0.7f + 0.3f * std::sin(kTwoPi * 3.0f * float(i) / frames);
    return roar.Process(noise[i]) * 2.5f * swell + hiss.High(noise[i]) * 0.04f;
  });
  Noise rnd(52);
  for (int n = 0; n < 45; ++n) {  // crackles, wrapping so the loop stays seamless
    auto crackle = Burst(rnd, 0.02f, 2500.0f + 1500.0f * rnd.Uniform(), 0.9f, 0.003f);
    const float gain = 0.4f + 1.2f * rnd.Uniform();
    AddInto(s, 1, int(rnd.Uniform() * frames), crackle, gain, gain, true);
  }
  return Mono("fire", frames, std::move(s), 0.6f);
}

std::shared_ptr<const AudioClip> Thunder(int variant) {
  Noise noise(61u + std::uint32_t(variant));
  const bool near = variant == 0;
  float brown = 0.0f;
  Biquad rumble = Biquad::LowPass(near ? 180.0f : 120.0f, 0.7f);
  OnePole crackTone(3000.0f);
  OnePole wobble(3.0f);
  const float seconds = near ? 4.5f : 5.5f;
  auto s = Render(seconds, [&](float t) {
    brown = brown * 0.995f + noise.White() * 0.1f;
    const float swell = 0.55f + 2.5f * std::abs(wobble.Low(noise.White()));
    float out = rumble.Process(brown) * Strike(t, near ? 0.08f : 0.4f, near ? 1.4f : 1.9f) * swell;
    if (near) out += crackTone.Low(noise.White()) * Strike(t, 0.004f, 0.15f) * 0.35f;
    return out;
  });
  FadeEnds(s, 0.002f, 0.6f);
  return Mono(near ? "thunder" : "thunder-2", Frames(seconds), std::move(s), near ? 0.9f : 0.7f);
}

std::shared_ptr<const AudioClip> RainLoop() {
  const int frames = Frames(4.0f);
  std::vector<float> s = Buffer(frames, 2);
  for (int c = 0; c < 2; ++c) {
    const std::vector<float> noise = NoiseTable(frames, 71u + std::uint32_t(c));
    Biquad low = Biquad::HighPass(900.0f, 0.7f);
    Biquad high = Biquad::LowPass(7000.0f, 0.7f);
    auto bed =
        RenderLoop(frames, [&](int i) { return high.Process(low.Process(noise[i])) * 0.3f; });
    AddInto(s, 2, 0, bed, c == 0 ? 1.0f : 0.0f, c == 0 ? 0.0f : 1.0f, true);
  }
  Noise rnd(73);
  for (int n = 0; n < 500; ++n) {  // drops on leaves and ground, spread across the field
    auto drop = Burst(rnd, 0.02f, 2000.0f + 4000.0f * rnd.Uniform(), 3.0f, 0.005f);
    const float pan = rnd.Uniform();
    const float gain = 0.3f + 0.7f * rnd.Uniform();
    AddInto(s, 2, int(rnd.Uniform() * frames), drop, gain * (1 - pan), gain * pan, true);
  }
  Normalize(s, 0.5f);
  return MakeClip("rain", 2, frames, std::move(s));
}

std::shared_ptr<const AudioClip> Cheer(int variant) {
  Noise noise(81u + std::uint32_t(variant));
  const int frames = Frames(1.1f);
  std::vector<float> s = Buffer(frames);
  // Two voices a little apart in pitch and time; each sings "woo" rising then "hoo" falling
  // through vowel formants.
  for (int voice = 0; voice < 2; ++voice) {
    const float shift = (variant == 0 ? 1.0f : 1.25f) * (voice == 0 ? 1.0f : 1.03f);
    Oscillator glottis, vibrato;
    Biquad f1 = Biquad::BandPass(380.0f, 4.0f), f2 = Biquad::BandPass(850.0f, 5.0f);
    Biquad g1 = Biquad::BandPass(480.0f, 4.0f), g2 = Biquad::BandPass(900.0f, 5.0f);
    auto sung = Render(1.0f, [&](float t) {
      const float v = 1.0f + 0.02f * vibrato.Sine(5.5f);
      float pitch, level;
      bool second = t >= 0.45f;
      if (!second) {
        pitch = 260.0f + 260.0f * std::min(t / 0.35f, 1.0f);
        level = Gate(t, 0.05f, 0.36f, 0.03f);
      } else {
        const float u = t - 0.45f;
        pitch = 520.0f - 160.0f * std::min(u / 0.45f, 1.0f);
        level = Gate(u, 0.03f, 0.38f, 0.06f);
      }
      const float src = glottis.Saw(pitch * shift * v) + noise.White() * (second ? 0.35f : 0.1f);
      const float a = second ? g1.Process(src) + 0.5f * g2.Process(src)
                             : f1.Process(src) + 0.5f * f2.Process(src);
      return a * level;
    });
    AddInto(s, 1, Frames(0.02f * voice), sung, 1.0f, 1.0f, false);
  }
  FadeEnds(s, 0.002f, 0.05f);
  return Mono(variant == 0 ? "cheer" : "cheer-2", frames, std::move(s), 0.75f);
}

std::shared_ptr<const AudioClip> Star() {
  const int frames = Frames(1.0f);
  std::vector<float> s = Buffer(frames);
  const float notes[] = {88, 92, 95, 100, 103};
  for (int n = 0; n < 5; ++n) {
    Oscillator a, b;
    const float f = NoteFrequency(notes[n]);
    auto ping = Render(0.6f, [&](float t) {
      return (a.Sine(f) + b.Sine(f * 1.004f)) * 0.5f * Strike(t, 0.002f, 0.22f);
    });
    FadeEnds(ping, 0.001f, 0.05f);
    const float pan = 0.3f + 0.1f * n;
    AddInto(s, 1, Frames(0.035f * n), ping, 1 - pan, pan, false);
  }
  return Mono("star", frames, std::move(s), 0.5f);
}

std::shared_ptr<const AudioClip> Tick() {
  Oscillator a, b;
  const float seconds = 0.04f;
  auto s = Render(seconds, [&](float t) {
    return (a.Sine(2200.0f) + 0.3f * b.Sine(4400.0f)) * Strike(t, 0.0005f, 0.006f);
  });
  FadeEnds(s, 0.0003f, 0.005f);
  return Mono("tick", Frames(seconds), std::move(s), 0.4f);
}

std::shared_ptr<const AudioClip> Button() {
  Oscillator a, b;
  const float seconds = 0.12f;
  auto s = Render(seconds, [&](float t) {
    const float f = 520.0f + 260.0f * std::min(t / 0.05f, 1.0f);
    return (a.Sine(f) + 0.3f * b.Triangle(f * 0.5f)) * Strike(t, 0.002f, 0.03f);
  });
  FadeEnds(s, 0.001f, 0.02f);
  return Mono("button", Frames(seconds), std::move(s), 0.5f);
}

std::shared_ptr<const AudioClip> Clap() {
  Noise rnd(91);
  const int frames = Frames(2.0f);
  std::vector<float> s = Buffer(frames);
  for (int hands = 0; hands < 14; ++hands) {
    const float rate = 4.0f + 2.0f * rnd.Uniform();
    const float centre = 1000.0f + 800.0f * rnd.Uniform();
    for (float t = 0.05f * rnd.Uniform(); t < 1.5f; t += (0.85f + 0.3f * rnd.Uniform()) / rate) {
      auto clap = Burst(rnd, 0.05f, centre, 1.5f, 0.012f);
      const float gain = Gate(t, 0.1f, 1.1f, 0.25f) * (0.6f + 0.4f * rnd.Uniform());
      AddInto(s, 1, Frames(t), clap, gain, gain, false);
    }
  }
  FadeEnds(s, 0.001f, 0.2f);
  return Mono("clap", frames, std::move(s), 0.7f);
}

std::shared_ptr<const AudioClip> Explosion() {
  Noise noise(101);
  OnePole blast(4000.0f), blast2(4000.0f);
  Oscillator sub;
  const float seconds = 2.5f;
  auto s = Render(seconds, [&](float t) {
    const float cutoff = 180.0f + 3800.0f * Decay(t, 0.25f);
    blast.SetCutoff(cutoff);
    blast2.SetCutoff(cutoff);
    const float roar = blast2.Low(blast.Low(noise.White())) * Strike(t, 0.003f, 0.55f) * 1.6f;
    const float thump = sub.Sine(30.0f + 40.0f * Decay(t, 0.1f)) * Strike(t, 0.004f, 0.3f);
    return roar + thump;
  });
  FadeEnds(s, 0.0005f, 0.4f);
  return Mono("explosion", Frames(seconds), std::move(s), 0.9f);
}

std::shared_ptr<const AudioClip> Plank() {
  Noise noise(111);
  const int frames = Frames(0.6f);
  std::vector<float> s = Buffer(frames);
  auto knock = [](float scale) {
    Oscillator m1, m2, m3;
    return Render(0.3f, [&](float t) {
      return m1.Sine(180.0f * scale) * Decay(t, 0.12f) +
             0.6f * m2.Sine(410.0f * scale) * Decay(t, 0.07f) +
             0.35f * m3.Sine(690.0f * scale) * Decay(t, 0.04f);
    });
  };
  auto first = knock(1.0f);
  FadeEnds(first, 0.0005f, 0.05f);
  AddInto(s, 1, 0, first, 1.0f, 1.0f, false);
  AddInto(s, 1, 0, Burst(noise, 0.06f, 1500.0f, 0.9f, 0.02f), 1.5f, 1.5f, false);
  auto second = knock(1.12f);
  FadeEnds(second, 0.0005f, 0.05f);
  AddInto(s, 1, Frames(0.13f), second, 0.5f, 0.5f, false);
  return Mono("plank", frames, std::move(s), 0.8f);
}

}  // namespace engine::synth
