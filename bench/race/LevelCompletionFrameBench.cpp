#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "data/CatalogueFile.h"
#include "data/EconomyManager.h"
#include "data/SettingsKeys.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/DurableFile.h"
#include "platform/device/Paths.h"
#include "platform/device/Settings.h"
#include "race/GameManager.h"

namespace {

namespace fs = std::filesystem;

// Calls the finish of the race it is given during its next Update, as the finish line does.
class FinishCaller final : public engine::Behaviour {
 public:
  void Update() override {
    if (GameManager* gm = std::exchange(finishing, nullptr)) gm->LevelComplete(3);
  }
  GameManager* finishing = nullptr;
};

// The frame in which a Simple level's first completion writes the save file (the level's record
// and the coins) and the settings (the next level unlocked), with the real catalogue over a
// fresh folder. Each iteration's time is that frame's wall time; `worstFrameMs` is the longest.
// Argument 1 writes in the background, as the running game does; 0 waits for every write.
void BM_LevelCompletionFrame(benchmark::State& state) {
  engine::DurableFile::SetWritesInBackground(state.range(0) == 1);
  std::string pattern = (fs::temp_directory_path() / "ridgeflip-bench-XXXXXX").string();
  const fs::path folder = mkdtemp(pattern.data());
  engine::Log::SetQuiet(true);
  engine::Paths::SetPersistentDataPath(folder);
  engine::Settings::Open(folder);
  GameEconomy eco = ReadCatalogue(fs::path(RIDGEFLIP_SOURCE_DIR) / "content" / "catalogue.json");
  std::vector<double> frames;
  {
    engine::World world;
    EconomyManager store;
    store.Game_Eco = &eco;
    EconomyManager::instance = &store;
    store.Load();
    FinishCaller* caller = world.CreateObject("FinishLine")->AddComponent<FinishCaller>();
    world.Frame();
    int run = 0;
    for (auto _ : state) {
      // Untimed: a level not completed yet, and its race's manager (switched off, so only the
      // finish runs).
      const int level = run++ % 30 + 1;
      store.inLoading = true;
      LevelDetails& record = eco.level_details[size_t(level - 1)];
      record.SetCompleted(false);
      record.SetMost_Stars(0);
      store.inLoading = false;
      engine::Settings::Set(SettingsKeys::LevelsUnlocked, level);
      GameManager::NumberOfRevivals = 0;
      engine::GameObject* race = world.CreateObject("GameManager");
      GameManager* gm = race->AddComponent<GameManager>();
      gm->SetEnabled(false);
      gm->levelModes = LevelType::Simple;
      gm->currentLevel = level;
      gm->gameplayTimer = 40;
      caller->finishing = gm;

      const auto start = std::chrono::steady_clock::now();
      world.Frame();
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      state.SetIterationTime(seconds);
      frames.push_back(seconds * 1000);

      world.Destroy(race);
      world.Frame();
    }
    EconomyManager::instance = nullptr;
  }
  std::sort(frames.begin(), frames.end());
  if (!frames.empty()) {
    state.counters["worstFrameMs"] = frames.back();
    state.counters["medianFrameMs"] = frames[frames.size() / 2];
    state.counters["framesOver16ms"] =
        double(frames.end() - std::upper_bound(frames.begin(), frames.end(), 16.0));
  }
  engine::DurableFile::SetWritesInBackground(false);
  engine::Settings::Close();
  engine::Paths::Reset();
  fs::remove_all(folder);
}
BENCHMARK(BM_LevelCompletionFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

}  // namespace
