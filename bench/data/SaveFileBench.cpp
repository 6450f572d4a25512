/*
 * Measures what saving progress costs: one benchmark times a single coin write, the other the
 * group of writes that ends a level. Both go through a BenchStore, which points the process-wide
 * paths, settings and economy instance at a temporary folder and lets go of them when destroyed.
 * As that state is shared, two BenchStores must not be alive at once.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "data/CatalogueFile.h"
#include "data/EconomyManager.h"
#include "platform/core/Log.h"
#include "platform/device/Paths.h"
#include "platform/device/Settings.h"

namespace {

namespace fs = std::filesystem;

// The real catalogue's progress store over a fresh folder, for one benchmark.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (fs::temp_directory_path() / "ridgeflip-bench-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so it needs the string's writable buffer.
    folder = mkdtemp(pattern.data());
    engine::Log::SetQuiet(true);
    engine::Paths::SetPersistentDataPath(folder);
    engine::Settings::Open(folder);
    eco = ReadCatalogue(fs::path(RIDGEFLIP_SOURCE_DIR) / "content" / "catalogue.json");
    store.Game_Eco = &eco;
    EconomyManager::instance = &store;
    store.Load();
  }
  ~BenchStore() {
    EconomyManager::instance = nullptr;
    engine::Settings::Close();
    engine::Paths::Reset();
    fs::remove_all(folder);
  }
  fs::path folder;
  // Declared before the store, which points to it, so that it is destroyed after it.
  GameEconomy eco;
  EconomyManager store;
};

void AttributeWrite(benchmark::State& state) {
  BenchStore bench;
  int coins = 0;
  for (auto _ : state) bench.eco.userstats.SetUser_Coins(++coins);
}
BENCHMARK(AttributeWrite)->Unit(benchmark::kMicrosecond);

// What one level finish writes: the level record's five values and the coin balance.
void LevelCompletion(benchmark::State& state) {
  BenchStore bench;
  int run = 0;
  for (auto _ : state) {
    LevelDetails& level = bench.eco.level_details[size_t(run % 30)];
    ++run;
    level.SetCompleted(true);
    level.SetHighscore(0);
    level.SetMost_Stars(3);
    // A record comes round again after 30 runs with another time: the first gets 41, then 54, as
    // 31 % 17 is 14.
    level.SetBest_time(40.0f + float(run % 17));
    level.SetBailoutDistance(float(run % 5));
    bench.eco.userstats.SetUser_Coins(run * 200);
  }
}
BENCHMARK(LevelCompletion)->Unit(benchmark::kMillisecond);

}  // namespace
