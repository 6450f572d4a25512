// Opens a race for a look at its screens: race-preview --mode M --level N [--data-dir D]
//   [--autopilot] [--ads fill|none|fail-b] --screenshot FILE --at SECONDS [--do ACTION@SECONDS]...
// Times are real seconds since the start (they run on while a panel freezes the world), on the
// virtual clock, headless. Actions: pause, finish (the race completes where it is), coins2x (the
// doubled-coins video completes), crash, touch (a finger taps the sky), key:NAME (an SDL key
// name, pressed and let go), tip:NAME (a tutorial hint opens), info:TEXT (a race notice).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/GameFiles.h"
#include "app/GameLoop.h"
#include "data/EconomyManager.h"
#include "menu/MainMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Paths.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "race/GameManager.h"
#include "race/UIController.h"
#include "rewards/RewardedAdsManager.h"
#include "scenes/FlatGroundScene.h"
#include "scenes/RaceScene.h"
#include "track/TrackContent.h"
#include "vehicle/Motorcycle_Controller.h"

using namespace engine;

namespace {

struct Action {
  std::string what;
  double at = 0;
  bool done = false;
};

void Send(Uint32 type, SDL_Scancode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = key;
  Input::Main().HandleEvent(e);
}

void Touch() {
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  Input::Main().HandleEvent(e);
  e.type = SDL_FINGERUP;
  Input::Main().HandleEvent(e);
}

void Perform(const std::string& what, std::vector<SDL_Scancode>& letGo) {
  UIController* ui = UIController::instance;
  GameManager* race = GameManager::instance;
  if (what == "pause" && ui) {
    ui->PauseButton();
  } else if (what == "finish" && race) {
    race->LevelComplete(0);
  } else if (what == "coins2x" && RewardedAdsManager::reward) {
    RewardedAdsManager::reward->rewardedVideoType = RewardedAdsManager::RewardedVideoType::Coins2x;
    RewardedAdsManager::reward->RewardGiven();
  } else if (what == "crash") {
    Motorcycle_Controller::crash = true;
  } else if (what == "touch") {
    Touch();
  } else if (what.starts_with("key:")) {
    SDL_Scancode key = SDL_GetScancodeFromName(what.c_str() + 4);
    Send(SDL_KEYDOWN, key);
    letGo.push_back(key);
  } else if (what.starts_with("tip:") && ui) {
    ui->StartTutorial(what.substr(4));
  } else if (what.starts_with("info:") && ui) {
    ui->EnableInfo(what.substr(5));
  } else {
    Log::Line("race-preview: cannot " + what + " now");
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> gameArgs;
  std::vector<Action> actions;
  std::string shot;
  double at = 0;
  bool autopilot = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--autopilot") {
      autopilot = true;
    } else if (i + 1 < argc && a == "--do") {
      std::string v = argv[++i];
      size_t cut = v.rfind('@');
      if (cut == std::string::npos) return 2;
      actions.push_back({v.substr(0, cut), std::atof(v.c_str() + cut + 1)});
    } else if (i + 1 < argc && a == "--screenshot") {
      shot = argv[++i];
    } else if (i + 1 < argc && a == "--at") {
      at = std::atof(argv[++i]);
    } else {
      gameArgs.push_back(a);
    }
  }
  CommandLineResult parsed = ParseCommandLine(gameArgs);
  const CommandLine& options = parsed.options;
  if (!parsed.error.empty() || !options.mode || shot.empty()) {
    std::fprintf(stderr,
                 "usage: race-preview --mode M --level N [--data-dir D] [--autopilot] "
                 "[--ads MODE] --screenshot FILE --at S [--do ACTION@S]... %s\n",
                 parsed.error.c_str());
    return 2;
  }
  GameFiles files;
  if (std::string error = OpenGameFiles(options, files); !error.empty()) {
    std::fprintf(stderr, "race-preview: %s\n", error.c_str());
    return 1;
  }
  RaceSceneContent content{LoadVehicleContent(Paths::ContentPath()),
                           std::make_shared<TrackContent>(TrackContent::Load(Paths::ContentPath()))};
  MainMenuController::modeType = *options.mode;
  GameManager::runLevel = options.level.value_or(-1);

  GameLoopOptions loopOptions;
  loopOptions.headless = true;
  loopOptions.screenshot = shot;  // the loop draws pictures only for a capture
  loopOptions.atSeconds = 1e9;    // this tool takes its own, in real seconds
  loopOptions.adFill = options.ads;
  loopOptions.adsCloseThemselves = true;
  loopOptions.catalogue = files.catalogue.get();
  std::string error;
  std::unique_ptr<GameLoop> loop = GameLoop::Open(loopOptions, &error);
  if (!loop) {
    std::fprintf(stderr, "race-preview: %s\n", error.c_str());
    return 1;
  }
  World& world = loop->world();
  {
    World::BuildScope scope(world);
    GameObject* kept = world.CreateObject("Game");
    world.DontDestroyOnLoad(kept);
    kept->AddComponent<EconomyManager>()->Game_Eco = files.catalogue.get();
    if (autopilot) {
      GameObject* driver = world.CreateObject("Driver");
      world.DontDestroyOnLoad(driver);
      driver->AddComponent<Autopilot>();
    }
  }
  RegisterRaceScenes(world, content,
                     *options.mode == 2 ? LevelType::Multiplayer : LevelType::Challange);
  world.scenes().LoadScene(*options.mode == 0 ? kSimpleRaceScene : kChallengeRaceScene);

  std::vector<SDL_Scancode> letGo;
  bool asked = false, written = false;
  int status = 0;
  world.AddFrameHook(FramePhase::PollInput, [&] {
    for (SDL_Scancode key : letGo) Send(SDL_KEYUP, key);
    letGo.clear();
    for (Action& a : actions) {
      if (a.done || Time::unscaledTime() + kTimeEpsilon < a.at) continue;
      a.done = true;
      Perform(a.what, letGo);
    }
  });
  world.AddFrameHook(FramePhase::AfterLateUpdate, [&] {
    if (asked || Time::unscaledTime() + kTimeEpsilon < at) return;
    asked = true;
    loop->display().RequestCapture([&](Image image) {
      std::string why;
      if (!image.SavePng(shot, &why)) {
        Log::Line(why);
        status = 1;
      }
      written = true;
    });
  });
  loop->Run([&] { return written || Time::unscaledTime() > at + 5; });
  CloseGameFiles();
  return written ? status : 1;
}
