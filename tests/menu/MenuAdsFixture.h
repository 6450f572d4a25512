#pragma once

#include <cmath>
#include <optional>

#include "MenuSceneFixture.h"
#include "platform/device/LocalClock.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/AdServer.h"
#include "rewards/AdsConfig.h"

// The menu scene with the game's ad configuration, every ad load taking 1 s; the local clock
// starts at 10:00 on 2027-01-03 and runs with the game's clock.
class MenuAdsFixture : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    engine::LocalClock::SetOverride(At("2027-01-03 10:00:00"));
  }
  void TearDown() override {
    engine::AdOverlay::Reset();
    engine::LocalClock::SetOverride(std::nullopt);
    MenuSceneFixture::TearDown();
  }

  static engine::LocalTime At(const char* text) { return *engine::LocalClock::Parse(text); }

  // The menu scene, past the splash; with `autoWatch` every ad closes once watched (a rewarded
  // video after 5 s).
  void EnterMenu(engine::AdFillMode fill = engine::AdFillMode::Fill, bool autoWatch = true) {
    engine::AdServerSettings settings = ReadAdsConfig(AdsConfigFilePath()).ServerSettings(fill);
    settings.loadSecondsMin = settings.loadSecondsMax = 1;
    engine::AdServer::Configure(settings);
    engine::AdOverlay::SetAutoWatch(autoWatch);
    engine::AdServer::AttachTo(world);
    loading::splashShownOnce = true;
    LoadMenu();
    world.Frame();
  }
  // The app's loop: while an ad covers the game only the clocks move on.
  void Pass(double seconds) {
    for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i) {
      if (engine::AdOverlay::IsShowing()) {
        engine::AdOverlay::SuspendedFrame(world.clock());
      } else {
        world.Frame();
      }
      engine::LocalClock::Advance(1.0 / 60);
    }
  }
  // Past the first loads and the app-open ad.
  void Settle() { Pass(3.5); }

  MainMenuController& Menu() { return *MainMenuController::instance; }
};
