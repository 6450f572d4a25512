// Opens the menu scene for a look: menu-preview [--headless] [--size WxH] [--data-dir D]
//   [--screenshot FILE --at SECONDS] [--seconds S] [--press NAME@SECONDS]... [--back SECONDS]...
//   [--set KEY=INT]... [--stars N] [--again] [--after-last-level]
// Presses go through the pointer routing at the named object's centre; the race scenes are
// stand-ins that return to the level list after two seconds.
#include <SDL_events.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameFiles.h"
#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "data/SettingsKeys.h"
#include "menu/MainMenuController.h"
#include "menu/loading.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/device/ContentJson.h"
#include "platform/device/Paths.h"
#include "platform/device/Settings.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/GeneratedArt.h"
#include "platform/render/RenderPass.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRender.h"
#include "scenes/FlatGroundScene.h"
#include "scenes/MenuScene.h"

using namespace engine;

namespace {

struct Press {
  std::string name;  // empty: the back key
  double at = 0;
  bool done = false;
};

struct PreviewOptions {
  bool headless = false;
  int width = 1280, height = 720;
  std::string dataDir, screenshot;
  double at = 0, seconds = 0;
  std::vector<Press> presses;
  std::vector<std::pair<std::string, int>> settings;
  int stars = 0;
  bool again = false;
  bool afterLastLevel = false;
};

// A race scene stand-in: a title, then back to the menu's level list after two seconds.
class RaceStandIn final : public Behaviour {
 public:
  void Start() override { StartCoroutine(Return()); }
  Sequence Return() {
    co_await WaitForSeconds{2};
    MainMenuController::showLevelSelection = true;
    gameObject()->world().scenes().LoadScene(0);
  }
};

void BuildRaceStandIn(World& world, int index) {
  World::BuildScope scope(world);
  world.CreateObject("Main Camera")->AddComponent<Camera>();
  GameObject* canvas = CreateCanvas();
  auto* text = CreateUiObject("Title", canvas, RectDef::Stretch())->AddComponent<Text>();
  text->text = "RACE SCENE " + std::to_string(index) + "\nlevel " +
               std::to_string(Settings::Get(SettingsKeys::CurrentLevel)) + ", mode " +
               std::to_string(MainMenuController::modeType);
  text->fontSize = 56;
  text->bold = true;
  text->alignment = TextAnchor::MiddleCenter;
  canvas->AddComponent<RaceStandIn>();
}

bool Parse(int argc, char** argv, PreviewOptions& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool hasValue = i + 1 < argc;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--again") {
      o.again = true;
    } else if (a == "--after-last-level") {
      o.afterLastLevel = true;
    } else if (!hasValue) {
      return false;
    } else if (a == "--size") {
      if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2) return false;
    } else if (a == "--data-dir") {
      o.dataDir = argv[++i];
    } else if (a == "--screenshot") {
      o.screenshot = argv[++i];
    } else if (a == "--at") {
      o.at = std::atof(argv[++i]);
    } else if (a == "--seconds") {
      o.seconds = std::atof(argv[++i]);
    } else if (a == "--stars") {
      o.stars = std::atoi(argv[++i]);
    } else if (a == "--back") {
      o.presses.push_back({"", std::atof(argv[++i])});
    } else if (a == "--press" || a == "--set") {
      std::string v = argv[++i];
      size_t cut = v.rfind(a == "--press" ? '@' : '=');
      if (cut == std::string::npos) return false;
      if (a == "--press") {
        o.presses.push_back({v.substr(0, cut), std::atof(v.c_str() + cut + 1)});
      } else {
        o.settings.emplace_back(v.substr(0, cut), std::atoi(v.c_str() + cut + 1));
      }
    } else {
      return false;
    }
  }
  return true;
}

void Tap(EventSystem& events, const std::string& name) {
  GameObject* target = GameObject::Find(name);
  std::optional<UiPlacement> placement = target ? Locate(*target) : std::nullopt;
  if (!placement) {
    Log::Line("menu-preview: nothing to press named " + name);
    return;
  }
  Rect r = placement->ScreenBounds();
  Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  events.PointerDown(PointerEvent::kMousePointer, centre);
  events.PointerUp(PointerEvent::kMousePointer, centre);
}

void BackKey() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  Input::Main().HandleEvent(e);
  e.type = SDL_KEYUP;
  Input::Main().HandleEvent(e);
}

}  // namespace

int main(int argc, char** argv) {
  PreviewOptions o;
  if (!Parse(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: menu-preview [--headless] [--size WxH] [--data-dir D] [--screenshot FILE "
                 "--at S] [--seconds S] [--press NAME@S]... [--back S]... [--set KEY=INT]... "
                 "[--stars N] [--again] [--after-last-level]\n");
    return 2;
  }
  CommandLine files;
  files.dataDir = o.dataDir;
  GameFiles game;
  if (std::string error = OpenGameFiles(files, game); !error.empty()) {
    std::fprintf(stderr, "menu-preview: %s\n", error.c_str());
    return 1;
  }
  for (const auto& [key, value] : o.settings) Settings::SetInt(key, value);
  loading::splashShownOnce = o.again || o.afterLastLevel;
  MainMenuController::showModeSelection = o.afterLastLevel;

  DisplayOptions displayOptions;
  displayOptions.headless = o.headless;
  displayOptions.width = o.width;
  displayOptions.height = o.height;
  displayOptions.title = "Ridgeflip menu";
  std::string error;
  std::unique_ptr<Display> display = Display::Create(displayOptions, &error);
  if (!display) {
    std::fprintf(stderr, "menu-preview: %s\n", error.c_str());
    return 1;
  }
  AddGeneratedArt(display->pictures());
  AudioSystem audio(o.headless);

  std::unique_ptr<Clock> clock;
  if (o.headless) {
    clock = std::make_unique<VirtualClock>();
  } else {
    clock = std::make_unique<RealClock>();
  }
  World world(std::move(clock));
  RenderPass pass(world, *display);
  pass.uiPass = [](Painter& painter) { DrawUi(painter); };
  EventSystem events(world);
  display->AddEventListener([&](const SDL_Event& e) {
    Input::Main().HandleEvent(e);
    events.HandleEvent(e);
  });

  std::shared_ptr<const VehicleContent> models;
  try {
    models = LoadVehicleContent(Paths::ContentPath());
  } catch (const ContentError& e) {
    std::fprintf(stderr, "menu-preview: %s\n", e.what());
    return 1;
  }
  GameEconomy* catalogue = game.catalogue.get();
  world.scenes().Register(0, "Menu",
                          [catalogue, models](World& w) { BuildMenuScene(w, catalogue, models); });
  for (int index : {1, 2}) {
    world.scenes().Register(index, "Race", [index](World& w) { BuildRaceStandIn(w, index); });
  }

  bool asked = false, written = false;
  int status = 0;
  world.AddFrameHook(FramePhase::PollInput, [&] {
    for (Press& p : o.presses) {
      if (p.done || Time::time() + kTimeEpsilon < p.at) continue;
      p.done = true;
      if (p.name.empty()) {
        BackKey();
      } else {
        Tap(events, p.name);
      }
    }
  });
  world.AddFrameHook(FramePhase::AfterLateUpdate, [&] {
    if (o.screenshot.empty() || asked || Time::time() + kTimeEpsilon < o.at) return;
    asked = true;
    display->RequestCapture([&](Image image) {
      std::string why;
      if (!image.SavePng(o.screenshot, &why)) {
        Log::Line(why);
        status = 1;
      }
      written = true;
    });
  });

  world.scenes().LoadScene(0);
  world.Frame();
  if (o.stars > 0 && EconomyManager::instance) {
    auto& records = EconomyManager::instance->Game_Eco->level_details;
    for (int i = 0; i < o.stars && i < int(records.size()); ++i) {
      records[size_t(i)].SetMost_Stars(1 + (i * 7) % 3);
    }
  }
  const double maxSeconds =
      o.seconds > 0 ? o.seconds : (o.headless && o.screenshot.empty() ? 10 : 0);
  double lastReal = Time::realtimeSinceStartup();
  while (!Application::quitRequested()) {
    Input::Main().BeginFrame();
    if (!display->PumpEvents()) break;
    world.Frame();
    double now = Time::realtimeSinceStartup();
    audio.Update(now - lastReal);
    lastReal = now;
    if (written) break;
    if (maxSeconds > 0 && Time::time() >= maxSeconds) break;
  }
  if (!o.screenshot.empty() && !written) {
    Log::Line("menu-preview ended before the screenshot at " + std::to_string(o.at) + " s");
    status = 1;
  }
  CloseGameFiles();
  return status;
}
