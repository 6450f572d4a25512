// From the menu's LoadLevel to the race's first frame, less the authored waits (the fade and the
// loading panel's four seconds): what a player waits for beyond what the menu means them to.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "data/CatalogueFile.h"
#include "data/EconomyManager.h"
#include "menu/MainMenuController.h"
#include "menu/loading.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Paths.h"
#include "platform/device/Settings.h"
#include "platform/ui/Canvas.h"
#include "race/GameManager.h"
#include "scenes/FlatGroundScene.h"
#include "scenes/MenuScene.h"
#include "scenes/RaceScene.h"
#include "track/TrackContent.h"

namespace fs = std::filesystem;

namespace {

void BM_LoadLevelToTheRacesFirstFrame(benchmark::State& state) {
  const fs::path content = fs::path(RIDGEFLIP_SOURCE_DIR) / "content";
  std::string pattern = (fs::temp_directory_path() / "ridgeflip-load-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no scratch folder");
    return;
  }
  const fs::path data = pattern;
  engine::Log::SetQuiet(true);
  engine::Paths::SetContentPath(content);
  engine::Paths::SetPersistentDataPath(data);
  engine::Canvas::SetScreenSize({1280, 720});
  GameEconomy catalogue = ReadCatalogue(content / "catalogue.json");
  RaceSceneContent race;
  race.vehicles = LoadVehicleContent(content);
  race.tracks = std::make_shared<TrackContent>(TrackContent::Load(content));
  const int level = int(state.range(0));
  const double authoredWait = 0.5 + 4.0;  // the fade, then the loading panel
  double beyondMs = 0;

  for (auto _ : state) {
    state.PauseTiming();
    engine::Settings::Open(data);
    loading::splashShownOnce = true;
    MainMenuController::modeType = 0;
    engine::World world(std::make_unique<engine::VirtualClock>());
    {
      engine::World::BuildScope scope(world);
      engine::GameObject* kept = world.CreateObject("Game");
      world.DontDestroyOnLoad(kept);
      kept->AddComponent<EconomyManager>()->Game_Eco = &catalogue;
    }
    world.scenes().Register(0, "Menu", [&catalogue, &race](engine::World& w) {
      BuildMenuScene(w, &catalogue, race.vehicles);
    });
    RegisterRaceScenes(world, race);
    world.scenes().LoadScene(0);
    for (int i = 0; i < 120; ++i) world.Frame();  // the menu settles
    engine::Settings::SetInt("CurrentLevel", level);
    MainMenuController::instance->LoadLevel(1);  // the Simple race scene
    const double asked = engine::Time::time();
    while (engine::Time::time() < asked + authoredWait - 1e-6) world.Frame();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    // The asynchronous load, then the race scene's first frame.
    while (world.scenes().activeBuildIndex() != 1 || !GameManager::instance) world.Frame();
    world.Frame();
    beyondMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    engine::Settings::Close();
    state.ResumeTiming();
  }
  state.counters["msBeyondTheAuthoredWaits"] = beyondMs / double(state.iterations());
  engine::Paths::Reset();
  std::error_code error;
  fs::remove_all(data, error);
}
// Simple 1 (short) and Simple 30 (the longest Simple track).
BENCHMARK(BM_LoadLevelToTheRacesFirstFrame)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
