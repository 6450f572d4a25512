#include "app/GameLoop.h"

#include <SDL2/SDL_events.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/LaunchTime.h"
#include "app/SaveNotice.h"
#include "data/SettingsKeys.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/device/ContentJson.h"
#include "platform/device/Device.h"
#include "platform/device/DurableFile.h"
#include "platform/device/LocalClock.h"
#include "platform/device/Paths.h"
#include "platform/device/Settings.h"
#include "platform/input/Input.h"
#include "platform/input/KeyMap.h"
#include "platform/render/Display.h"
#include "platform/render/GeneratedArt.h"
#include "platform/render/RenderPass.h"
#include "platform/render/ScreenCapture.h"
#include "platform/services/AdBannerDraw.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/AdOverlayDraw.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiRender.h"
#include "rewards/AdFrequencyCap.h"
#include "rewards/AdsConfig.h"
#include "rewards/HousePromotions.h"
#include "scenes/FlatGroundScene.h"

using namespace engine;

namespace {

// With RIDGEFLIP_FRAME_TIMES=FILE set, a run writes each shown frame's wall milliseconds to
// FILE as it goes, one a line (scripts/frame-times reads them).
std::unique_ptr<std::ofstream> OpenFrameTimesFile() {
  const char* path = std::getenv("RIDGEFLIP_FRAME_TIMES");
  if (!path || !*path) return nullptr;
  auto file = std::make_unique<std::ofstream>(path, std::ios::trunc);
  if (!*file) {
    Log::Line(std::string("cannot write the frame times to ") + path);
    return nullptr;
  }
  return file;
}

// RIDGEFLIP_FRAME_CAP=N holds the window to N frames a second instead of the game's own cap (0
// for none), without waiting for the screen's refresh: scripts/frame-times measures frames
// against a budget faster than the screen.
void ReadFrameCap(Display& display) {
  const char* text = std::getenv("RIDGEFLIP_FRAME_CAP");
  if (!text || !*text) return;
  char* end = nullptr;
  long cap = std::strtol(text, &end, 10);
  if (*end || cap < 0 || cap > 1000) {
    Log::Line(std::string("RIDGEFLIP_FRAME_CAP: not a frame rate (0 to 1000): ") + text);
    return;
  }
  Device::SetTargetFrameRate(int(cap));
  display.SetVSync(false);
}

}  // namespace

std::unique_ptr<GameLoop> GameLoop::Open(const GameLoopOptions& options, std::string* error) {
  std::unique_ptr<GameLoop> loop(new GameLoop(options));
  AdServerSettings ads;
  try {
    ads = ReadAdsConfig(AdsConfigFilePath())
              .ServerSettings(options.adFill.value_or(AdFillMode::Fill));
    if (options.catalogue) {
      auto models = options.models ? options.models : LoadVehicleContent(Paths::ContentPath());
      ads.promotions = HousePromotions(*options.catalogue, models->vehicles, models->riders);
    }
  } catch (const ContentError& e) {
    if (error) *error = e.what();
    return nullptr;
  }
  if (!options.adFill) ApplyAdFrequencyCap(ads);

  DisplayOptions display;
  display.headless = options.headless;
  display.title = options.title;
  loop->display_ = Display::Create(display, error);
  if (!loop->display_) return nullptr;
  ReadFrameCap(*loop->display_);
  loop->frameTimesFile_ = OpenFrameTimesFile();
  loop->memoryTrace_ = MemoryTrace::FromEnvironment();
  // Headless, only a capture draws: without one the pictures would never be seen.
  const bool framesSeen =
      !options.headless || !options.screenshot.empty() || options.capturesFrames;
  if (framesSeen) {
    AddGeneratedArt(loop->display_->pictures());
  } else {
    loop->display_->pictures().SetLeftUnmade();
  }
  loop->audio_ = std::make_unique<AudioSystem>(options.headless);

  std::unique_ptr<Clock> clock;
  if (options.headless) {
    clock = std::make_unique<VirtualClock>();
  } else {
    clock = std::make_unique<RealClock>();
  }
  loop->world_ = std::make_unique<World>(std::move(clock));
  World& world = *loop->world_;

  std::string keys = Settings::Get(SettingsKeys::KeyMap);
  Input::Main().SetKeyMap(keys.empty() ? KeyMap::Default()
                                       : KeyMap::FromText(keys).value_or(KeyMap::Default()));
  loop->ui_ = std::make_unique<EventSystem>(world);
  loop->display_->AddEventListener(
      [ui = loop->ui_.get(), d = loop->display_.get()](const SDL_Event& e) {
        if (AdOverlay::IsShowing()) {
          // The ad covers the game: only its close button and the back key reach it.
          AdOverlay::HandleEvent(e, d->size());
          return;
        }
        Input::Main().HandleEvent(e);
        ui->HandleEvent(e);
      });
  loop->pass_ = std::make_unique<RenderPass>(world, *loop->display_);
  loop->pass_->uiPass = [](Painter& painter) {
    DrawUi(painter);
    DrawAdBanners(painter);
    DrawSaveNotice(painter);
  };
  Canvas::SetScreenSize(loop->display_->size());
  Display* shown = loop->display_.get();
  Screen::SetResolutionHandler([shown](int width, int height) {
    Log::Line("render resolution " + std::to_string(width) + "x" + std::to_string(height));
    shown->SetRenderResolution(width, height);
  });
  // The game's own captures (the share card, F12) only where a frame can be seen: a headless
  // race nobody watches would spend a quarter of its time drawing cards nobody shares.
  if (framesSeen) {
    ScreenCapture::SetHandler([shown](ScreenCapture::Done done, Rect rect) {
      shown->RequestCapture(std::move(done), rect);
    });
  }

  AdServer::Configure(std::move(ads));
  AdServer::AttachTo(world);
  AdOverlay::SetAutoWatch(options.adsCloseThemselves);
  Application::ClearQuitRequest();
  // The player's files are written off the frame, so a frame never waits for the disk.
  DurableFile::SetWritesInBackground(true);
  return loop;
}

GameLoop::GameLoop(const GameLoopOptions& options) : options_(options) {}

GameLoop::~GameLoop() {
  Screen::SetResolutionHandler({});
  ScreenCapture::SetHandler({});
  pass_.reset();
  ui_.reset();
  world_.reset();
  audio_.reset();
  display_.reset();
  DurableFile::SetWritesInBackground(false);  // everything handed over reaches the disk first
}

void GameLoop::SuspendedFrame() {
  AdOverlay::SuspendedFrame(world_->clock());
  if (display_->BeginFrame()) DrawAdOverlay(display_->painter());
  display_->EndFrame();
}

int GameLoop::Run(const std::function<bool()>& finished) {
  bool wantShot = !options_.screenshot.empty();
  bool asked = false, written = false;
  int status = 0;
  // Asked just before the render phase, so the frame captured is the one at that time.
  world_->AddFrameHook(FramePhase::AfterLateUpdate, [&] {
    if (!wantShot || asked || Time::time() + kTimeEpsilon < options_.atSeconds) return;
    asked = true;
    display_->RequestCapture([&](Image image) {
      std::string why;
      if (!image.SavePng(options_.screenshot, &why)) {
        Log::Line("cannot write the screenshot: " + why);
        status = 1;
      }
      written = true;
    });
  });
  // The CPU clock is read once a frame (a reading is a system call, about a microsecond, a
  // sizeable share of a headless frame), so a frame's CPU time runs from the end of the one
  // before: its input and events, the world and the sound.
  double cpuMark = ThreadCpuMs();
  int shownScene = -1;
  double clockMark = world_->clock().Now();
  for (;;) {
    // A local clock started at a chosen time runs on with the game's clock.
    const double clockNow = world_->clock().Now();
    LocalClock::Advance(clockNow - clockMark);
    clockMark = clockNow;
    Input::Main().BeginFrame();
    if (!display_->PumpEvents() || Application::quitRequested()) break;
    if (AdOverlay::IsShowing()) {
      SuspendedFrame();
      cpuMark = ThreadCpuMs();  // the suspended frame counts in no frame's time
      continue;
    }
    display_->SetTargetFrameRate(Device::TargetFrameRate());
    Screen::SetSize(int(display_->size().x), int(display_->size().y));
    int shownBefore = display_->framesShown();
    world_->Frame();
    if (display_->framesShown() != shownBefore) {
      double wallMs = display_->lastFrameSeconds() * 1e3;
      frameWallMs_.Add(wallMs);
      if (shownBefore == 0) {
        // The start-up figure (scripts/peer-compare reads it): from the launch to the first
        // picture on screen.
        char line[80];
        std::snprintf(line, sizeof line, "first frame shown %.1f ms after launch",
                      MillisecondsSinceLaunch());
        Log::Line(line);
      }
      if (int scene = world_->scenes().activeBuildIndex(); scene != shownScene) {
        // A scene's first frame and when it came (scripts/peer-compare reads them).
        shownScene = scene;
        char line[100];
        std::snprintf(line, sizeof line, "scene %d first shown at %.3f s, that frame %.1f ms",
                      scene, world_->clock().Now(), wallMs);
        Log::Line(line);
      }
      if (frameTimesFile_) *frameTimesFile_ << wallMs << '\n';
    }
    audio_->Update(Time::unscaledDeltaTime());
    if (memoryTrace_) memoryTrace_->Sample(Time::unscaledTime(), world_->scenes().activeName());
    double cpuNow = ThreadCpuMs();
    frameCpuMs_.Add(cpuNow - cpuMark);
    cpuMark = cpuNow;
    if (written) break;
    if (options_.maxSeconds > 0 && Time::time() + kTimeEpsilon >= options_.maxSeconds) break;
    if (finished && finished()) break;
  }
  if (wantShot && !written) {
    Log::Line("the run ended before the screenshot at " + std::to_string(options_.atSeconds) +
              " s");
    status = 1;
  }
  if (frameTimesFile_) frameTimesFile_->flush();
  return status;
}
