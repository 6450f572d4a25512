#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "track/SegmentOrder.h"
#include "track/TrackContent.h"
#include "track/TrackGenerator.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content";

// The race scene's start: build the longest authored level with its background row and leave
// its one checkpoint shown. The track is torn down between runs, outside the timing.
void BM_BuildLongestLevel(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  TrackContent content = TrackContent::Load(kContent);
  int scene = 1, level = 1;
  size_t longest = 0;
  for (int s = TrackContent::kFirstRaceScene; s <= TrackContent::kLastRaceScene; ++s) {
    const auto& orders = content.Orders(s).predefinedTrackOrders;
    for (size_t i = 0; i < orders.size(); ++i) {
      size_t n = SegmentOrder::Split(orders[i]).size();
      if (n > longest) longest = n, scene = s, level = int(i + 1);
    }
  }
  engine::World world;
  engine::GameObject* container = world.CreateObject("Container");
  auto* generator = world.CreateObject("TrackGenerator")->AddComponent<TrackGenerator>();
  generator->trackContainers = {container};
  content.Configure(*generator, scene);
  engine::Random::InitState(1);
  size_t objects = 0;
  for (auto _ : state) {
    generator->GenerateTrackPredefinedAtRuntime(level);
    generator->CheckIfHasCheckPoint();
    state.PauseTiming();
    objects = world.Objects().size();
    for (engine::Transform* child : generator->transform().children()) {
      world.Destroy(&child->gameObject());
    }
    world.Frame();
    state.ResumeTiming();
  }
  state.counters["segments"] = double(longest);
  state.counters["objects"] = double(objects);
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_BuildLongestLevel)->Unit(benchmark::kMillisecond);

// Loading and checking all track content (segment files, effects, level orders).
void BM_LoadTrackContent(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TrackContent::Load(kContent));
}
BENCHMARK(BM_LoadTrackContent)->Unit(benchmark::kMillisecond);

}  // namespace
