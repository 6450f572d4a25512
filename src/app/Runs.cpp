#include "app/Runs.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "app/Autopilot.h"
#include "app/Campaign.h"
#include "app/GameLoop.h"
#include "app/PlayRunner.h"
#include "app/PlayScript.h"
#include "app/RaceReport.h"
#include "app/RaceSeries.h"
#include "app/RaceWatch.h"
#include "data/EconomyManager.h"
#include "data/SettingsKeys.h"
#include "menu/MainMenuController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/ContentJson.h"
#include "platform/device/Paths.h"
#include "platform/device/Settings.h"
#include "race/GameManager.h"
#include "scenes/FlatGroundScene.h"
#include "scenes/MenuScene.h"
#include "scenes/RaceScene.h"
#include "scenes/SandboxPanel.h"
#include "scenes/SandboxScene.h"
#include "track/TrackContent.h"

namespace {

// Real seconds past the race's limit after which a frozen race ends too.
constexpr double kFrozenGraceSeconds = 60;

GameLoopOptions LoopOptionsFor(const CommandLine& options, GameFiles& files) {
  GameLoopOptions loop;
  loop.headless = options.headless;
  loop.screenshot = options.screenshot;
  loop.atSeconds = options.at.value_or(0);
  loop.adFill = options.ads;
  loop.adsCloseThemselves = options.headless || options.autopilot;
  loop.catalogue = files.catalogue.get();
  // A headless run with nothing to capture would never end; a race run ends itself.
  if (options.headless && options.screenshot.empty() && !options.mode) loop.maxSeconds = 10;
  return loop;
}

// The vehicles, riders and tracks every race scene builds from; null after printing the fault.
std::optional<RaceSceneContent> LoadRaceContent() {
  RaceSceneContent content;
  try {
    content.vehicles = LoadVehicleContent(engine::Paths::ContentPath());
    content.tracks =
        std::make_shared<TrackContent>(TrackContent::Load(engine::Paths::ContentPath()));
  } catch (const engine::ContentError& e) {
    std::fprintf(stderr, "ridgeflip: %s\n", e.what());
    return std::nullopt;
  }
  return content;
}

std::unique_ptr<GameLoop> OpenLoop(const GameLoopOptions& options) {
  std::string error;
  std::unique_ptr<GameLoop> loop = GameLoop::Open(options, &error);
  if (!loop) std::fprintf(stderr, "ridgeflip: %s\n", error.c_str());
  return loop;
}

// The menu and the race scenes, as the game has them: a race scene takes its mode from the
// menu's choice.
void RegisterGameScenes(engine::World& world, const RaceSceneContent& content,
                        GameEconomy* catalogue) {
  world.scenes().Register(0, "Menu", [catalogue, models = content.vehicles](engine::World& w) {
    BuildMenuScene(w, catalogue, models);
  });
  for (int scene : {kSimpleRaceScene, kChallengeRaceScene, kBonusRaceScene}) {
    // Scene 2 serves Challange and Multiplayer alike.
    world.scenes().Register(
        scene, "Race " + std::to_string(scene), [scene, c = content](engine::World& w) {
          LevelType mode =
              MainMenuController::modeType == 2 ? LevelType::Multiplayer : LevelType::Challange;
          BuildRaceScene(w, scene, c, mode);
        });
  }
}

// The demo driver, kept across scene loads: it rides every race.
void AddDemoDriver(engine::World& world) {
  engine::World::BuildScope scope(world);
  engine::GameObject* driver = world.CreateObject("DemoDriver");
  world.DontDestroyOnLoad(driver);
  driver->AddComponent<Autopilot>();
}

// A session's time runs on while the world is frozen (a pause, a result screen), as a
// player's would.
bool SessionOver(std::optional<double> seconds) {
  return seconds && engine::Time::unscaledTime() + engine::kTimeEpsilon >= *seconds;
}

// Ends the series' last race and writes the report asked for; the run's exit status.
int FinishSeries(RaceSeries& series, const CommandLine& options, int status) {
  series.Close();
  if (options.report.empty()) return status;
  std::string error;
  if (!WriteReportText(series.ReportsJson(), options.report, &error)) {
    std::fprintf(stderr, "ridgeflip: %s\n", error.c_str());
    return 1;
  }
  return status;
}

// The game from the menu, driven by a play script.
int RunPlay(const CommandLine& options, GameFiles& files) {
  PlayScriptResult script = LoadPlayScript(options.play);
  if (!script.error.empty()) {
    std::fprintf(stderr, "ridgeflip: %s\n", script.error.c_str());
    return 2;
  }
  std::optional<RaceSceneContent> content = LoadRaceContent();
  if (!content) return 1;
  GameLoopOptions loopOptions = LoopOptionsFor(options, files);
  loopOptions.capturesFrames = true;
  loopOptions.maxSeconds = 0;
  loopOptions.models = content->vehicles;
  auto loop = OpenLoop(loopOptions);
  if (!loop) return 1;
  engine::World& world = loop->world();
  RegisterGameScenes(world, *content, files.catalogue.get());
  if (options.autopilot) AddDemoDriver(world);
  RaceSeries series(world);
  PlayRunner runner(std::move(script.steps), options.play, *loop);
  world.scenes().LoadScene(0);
  // Headless, the script's quit or --seconds ends the run; in a window, the player may go on.
  std::optional<double> seconds = options.seconds;
  if (!seconds && options.headless) seconds = kDefaultRaceSeconds;
  int status = loop->Run([&] { return runner.ended() || SessionOver(seconds); });
  if (status == 0) status = runner.status();
  return FinishSeries(series, options, status);
}

}  // namespace

int RunSandbox(const CommandLine& options, GameFiles& files) {
  GameLoopOptions loopOptions = LoopOptionsFor(options, files);
  loopOptions.title = "Ridgeflip sandbox";
  auto loop = OpenLoop(loopOptions);
  if (!loop) return 1;
  BuildSandboxScene(loop->world());
  BuildSandboxPanel(loop->world());
  return loop->Run();
}

int RunGame(const CommandLine& options, GameFiles& files) {
  if (!options.play.empty()) return RunPlay(options, files);
  std::optional<RaceSceneContent> content = LoadRaceContent();
  if (!content) return 1;
  GameLoopOptions loopOptions = LoopOptionsFor(options, files);
  loopOptions.models = content->vehicles;
  auto loop = OpenLoop(loopOptions);
  if (!loop) return 1;
  RegisterGameScenes(loop->world(), *content, files.catalogue.get());
  loop->world().scenes().LoadScene(0);
  return loop->Run();
}

int RunCampaign(const CommandLine& options, GameFiles& files) {
  std::optional<RaceSceneContent> content = LoadRaceContent();
  if (!content) return 1;
  GameLoopOptions loopOptions = LoopOptionsFor(options, files);
  loopOptions.maxSeconds = 0;
  loopOptions.models = content->vehicles;
  auto loop = OpenLoop(loopOptions);
  if (!loop) return 1;
  engine::World& world = loop->world();
  RegisterGameScenes(world, *content, files.catalogue.get());
  {
    engine::World::BuildScope scope(world);
    engine::GameObject* kept = world.CreateObject("Game");
    world.DontDestroyOnLoad(kept);
    kept->AddComponent<EconomyManager>()->Game_Eco = files.catalogue.get();
  }
  AddDemoDriver(world);
  RaceSeries series(world);
  Campaign campaign(world, series);
  std::optional<double> seconds = options.seconds.value_or(kDefaultRaceSeconds);
  int status = loop->Run([&] { return SessionOver(seconds); });
  return FinishSeries(series, options, status);
}

int RunRace(const CommandLine& options, GameFiles& files) {
  std::optional<RaceSceneContent> loaded = LoadRaceContent();
  if (!loaded) return 1;
  const RaceSceneContent& content = *loaded;
  int vehicles = int(content.vehicles->vehicles.size());
  int riders = int(content.vehicles->riders.size());
  if (options.vehicle && *options.vehicle >= vehicles) {
    std::fprintf(stderr, "ridgeflip: --vehicle needs a number from 0 to %d\n", vehicles - 1);
    return 2;
  }
  if (options.character && *options.character >= riders) {
    std::fprintf(stderr, "ridgeflip: --character needs a number from 0 to %d\n", riders - 1);
    return 2;
  }
  // What the menu hands over: the race controller reads its mode from the menu. A player's
  // shortcut picks the level as the menu does, so the next level and a restart follow from it;
  // a scripted race leaves the stored choice alone.
  bool scripted = EndsAfterOneRace(options);
  MainMenuController::modeType = *options.mode;
  GameManager::runLevel = scripted ? options.level.value_or(-1) : -1;
  if (!scripted && options.level) engine::Settings::Set(SettingsKeys::CurrentLevel, *options.level);
  GameManager::runVehicle = options.vehicle.value_or(-1);
  GameManager::runCharacter = options.character.value_or(-1);

  GameLoopOptions loopOptions = LoopOptionsFor(options, files);
  loopOptions.models = content.vehicles;
  auto loop = OpenLoop(loopOptions);
  if (!loop) return 1;
  engine::World& world = loop->world();
  {
    engine::World::BuildScope scope(world);
    engine::GameObject* kept = world.CreateObject("Game");
    world.DontDestroyOnLoad(kept);
    kept->AddComponent<EconomyManager>()->Game_Eco = files.catalogue.get();
  }
  RaceWatch* watch = nullptr;
  if (scripted) {
    engine::World::BuildScope scope(world);
    engine::GameObject* runner = world.CreateObject("RaceRunner");
    world.DontDestroyOnLoad(runner);
    watch = runner->AddComponent<RaceWatch>();
    if (options.autopilot) runner->AddComponent<Autopilot>();
  } else {
    // Back in the menu, the garage's choices hold again.
    world.scenes().sceneLoaded = [](int index) {
      if (index == 0) GameManager::runVehicle = GameManager::runCharacter = -1;
    };
  }
  RegisterGameScenes(world, content, files.catalogue.get());
  int scene = options.bonus ? kBonusRaceScene
                            : (*options.mode == 0 ? kSimpleRaceScene : kChallengeRaceScene);
  world.scenes().LoadScene(scene);

  std::optional<double> seconds = RaceRunSeconds(options);
  auto started = std::chrono::steady_clock::now();
  int status = loop->Run([&] {
    if (watch && watch->outcome()) return true;
    // A world frozen by a panel waiting for a player would never reach the limit in game time.
    return seconds && (engine::Time::time() + engine::kTimeEpsilon >= *seconds ||
                       engine::Time::unscaledTime() >= *seconds + kFrozenGraceSeconds);
  });
  if (!watch) return status;
  RaceReport report = watch->Report();
  report.outcome = watch->outcome().value_or(RaceOutcome::Timeout);
  report.mode = *options.mode;
  report.bonus = options.bonus;
  report.gameSeconds = engine::Time::time();
  report.frames = engine::Time::frameCount();
  report.fixedSteps = engine::Time::fixedStepCount();
  report.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  report.frameCpuMs = loop->frameCpuMs();
  engine::Log::Line(std::string("race ended: ") + RaceOutcomeName(report.outcome));
  if (!options.report.empty()) {
    std::string error;
    if (!WriteRaceReport(report, options.report, &error)) {
      std::fprintf(stderr, "ridgeflip: %s\n", error.c_str());
      return 1;
    }
  }
  return status;
}

bool EndsAfterOneRace(const CommandLine& options) {
  return options.autopilot || !options.report.empty();
}

std::optional<double> RaceRunSeconds(const CommandLine& options) {
  if (options.seconds) return options.seconds;
  // Headless, nobody plays: the run ends by itself all the same.
  if (EndsAfterOneRace(options) || options.headless) return kDefaultRaceSeconds;
  return std::nullopt;
}
