/*
 * Times the mixer filling one output buffer as the number of voices sharing a clip grows from 1 to
 * 64.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"

namespace {

// One sound-card buffer (1024 frames at 48 kHz, about 21 ms) with `voices` pitched voices.
void BM_MixBuffer(benchmark::State& state) {
  engine::Mixer mixer(48000);
  auto clip = std::make_shared<engine::AudioClip>();
  clip->sampleRate = 44100;
  clip->samples.assign(44100, 0.01f);
  // The pitch climbs from 0.7 for the first voice to 3.85 for the 64th.
  for (int i = 0; i < state.range(0); ++i) mixer.Play(clip, {0.5f, 0.7f + 0.05f * i, true});
  std::vector<float> out(1024 * engine::Mixer::kOutputChannels);
  for (auto _ : state) {
    mixer.Mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  // Counts frames, so the reported rate compares directly with the 48000 a second that playback
  // needs.
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(8)->Arg(32)->Arg(64);

}  // namespace
