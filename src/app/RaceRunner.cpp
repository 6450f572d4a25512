#include "app/RaceRunner.h"

#include <SDL2/SDL_events.h>

#include <cstdio>
#include <memory>

#include "data/EconomyManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/ContentJson.h"
#include "platform/device/Paths.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/render/GeneratedArt.h"
#include "platform/render/Image.h"
#include "platform/render/RenderPass.h"
#include "race/GameManager.h"
#include "scenes/FlatGroundScene.h"
#include "scenes/RaceScene.h"
#include "track/TrackContent.h"
#include "vehicle/Motorcycle_Controller.h"

using namespace engine;

namespace {

// The hop and bail-out keys until the HUD's buttons take them over.
class RaceKeys final : public Behaviour {
 public:
  void Update() override {
    Motorcycle_Controller* bike =
        GameManager::instance ? GameManager::instance->playerBike.Get() : nullptr;
    if (!bike) return;
    const Input& in = Input::Main();
    if (in.GetButtonDown("Hop")) bike->Hop(in.GetAxis("Horizontal"));
    if (in.GetButtonDown("Eject")) bike->PlayerEject();
  }
};

int SceneFor(const CommandLine& o) {
  if (o.bonus) return kBonusRaceScene;
  return *o.mode == 0 ? kSimpleRaceScene : kChallengeRaceScene;
}

}  // namespace

int RunRace(const CommandLine& options, GameFiles& files) {
  RaceSceneContent content;
  try {
    content.vehicles = LoadVehicleContent(Paths::ContentPath());
    content.tracks = std::make_shared<TrackContent>(TrackContent::Load(Paths::ContentPath()));
  } catch (const ContentError& e) {
    std::fprintf(stderr, "ridgeflip: %s\n", e.what());
    return 1;
  }
  int vehicles = int(content.vehicles->vehicles.size()),
      riders = int(content.vehicles->riders.size());
  if (options.vehicle && *options.vehicle >= vehicles) {
    std::fprintf(stderr, "ridgeflip: --vehicle needs a number from 0 to %d\n", vehicles - 1);
    return 2;
  }
  if (options.character && *options.character >= riders) {
    std::fprintf(stderr, "ridgeflip: --character needs a number from 0 to %d\n", riders - 1);
    return 2;
  }
  GameManager::runLevel = options.level.value_or(-1);
  GameManager::runVehicle = options.vehicle.value_or(-1);
  GameManager::runCharacter = options.character.value_or(-1);

  DisplayOptions displayOptions;
  displayOptions.headless = options.headless;
  std::string error;
  std::unique_ptr<Display> display = Display::Create(displayOptions, &error);
  if (!display) {
    std::fprintf(stderr, "ridgeflip: %s\n", error.c_str());
    return 1;
  }
  AddGeneratedArt(display->pictures());
  AudioSystem audio(options.headless);
  display->AddEventListener([](const SDL_Event& e) { Input::Main().HandleEvent(e); });

  std::unique_ptr<Clock> clock;
  if (options.headless) {
    clock = std::make_unique<VirtualClock>();
  } else {
    clock = std::make_unique<RealClock>();
  }
  World world(std::move(clock));
  RenderPass pass(world, *display);
  {
    World::BuildScope scope(world);
    GameObject* kept = world.CreateObject("Game");
    world.DontDestroyOnLoad(kept);
    kept->AddComponent<EconomyManager>()->Game_Eco = files.catalogue.get();
    kept->AddComponent<RaceKeys>();
  }
  LevelType mode = options.mode == 2 ? LevelType::Multiplayer : LevelType::Challange;
  for (int scene : {kSimpleRaceScene, kChallengeRaceScene, kBonusRaceScene}) {
    world.scenes().Register(
        scene, "Race " + std::to_string(scene),
        [scene, content, mode](World& w) { BuildRaceScene(w, scene, content, mode); });
  }
  world.scenes().LoadScene(SceneFor(options));

  bool wantShot = !options.screenshot.empty();
  double at = options.at.value_or(0);
  bool asked = false, written = false;
  int status = 0;
  world.AddFrameHook(FramePhase::AfterLateUpdate, [&] {
    if (!wantShot || asked || Time::time() + kTimeEpsilon < at) return;
    asked = true;
    display->RequestCapture([&](Image image) {
      std::string why;
      if (!image.SavePng(options.screenshot, &why)) {
        std::fprintf(stderr, "ridgeflip: %s\n", why.c_str());
        status = 1;
      }
      written = true;
    });
  });
  while (true) {
    Input::Main().BeginFrame();
    if (!display->PumpEvents()) break;
    world.Frame();
    audio.Update(Time::unscaledDeltaTime());
    if (written) break;
    if (options.headless && !wantShot && Time::time() >= 10) break;
  }
  return status;
}
