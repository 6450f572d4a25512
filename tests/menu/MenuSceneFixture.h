#pragma once

#include <SDL_events.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "TestFolder.h"
#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "data/SettingsKeys.h"
#include "menu/MainMenuController.h"
#include "menu/loading.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/device/Paths.h"
#include "platform/device/Settings.h"
#include "platform/input/Input.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/UiLayout.h"
#include "scenes/FlatGroundScene.h"
#include "scenes/MenuScene.h"

// The menu scene as scene 0 of a world on the virtual clock, over a fresh data folder, with
// stand-ins for the race scenes 1 and 2 (an object "Race N" each). The screen is 1280x720.
class MenuSceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    engine::Paths::SetPersistentDataPath(folder.Path());
    engine::Settings::Open(folder.Path());
    // The main screen's share button writes its file where a player's pictures go.
    setenv("XDG_PICTURES_DIR", (folder / "pictures").c_str(), 1);
    engine::Analytics::ClearRecorded();
    engine::Canvas::SetScreenSize({1280, 720});
    ResetStatics();
    for (int i = 1; i <= 30; ++i) {
      catalogue.level_details.emplace_back().id = i;
      catalogue.level_detailsChallange.emplace_back().id = i;
      catalogue.level_detailsMultiplayer.emplace_back().id = i;
    }
    for (int i = 1; i <= 2; ++i) {
      catalogue.vehicles.emplace_back().id = i;
      catalogue.characters.emplace_back().id = i;
    }
    // The save file of an earlier run, so the scene's store doesn't apply the first-run
    // defaults over the counters a test sets.
    EconomyManager earlier;
    earlier.Game_Eco = &catalogue;
    earlier.Load();
    // That run's menu has opened the daily reward by itself already.
    engine::Settings::Set(SettingsKeys::FirstDailyReward, 1);
    models = LoadVehicleContent(engine::Paths::ContentPath());
    world.scenes().Register(0, "Menu",
                            [this](engine::World& w) { BuildMenuScene(w, &catalogue, models); });
    for (int index : {1, 2}) {
      world.scenes().Register(index, "Race", [index](engine::World& w) {
        engine::World::BuildScope scope(w);
        w.CreateObject("Race " + std::to_string(index));
      });
    }
  }

  void TearDown() override {
    unsetenv("XDG_PICTURES_DIR");
    engine::Input::Main().ReleaseAll();
    ResetStatics();
    engine::Settings::Close();
    engine::Paths::Reset();
    engine::Log::SetQuiet(false);
  }

  static void ResetStatics() {
    loading::splashShownOnce = false;
    MainMenuController::modeType = 0;
    MainMenuController::firstMainMenu = true;
    MainMenuController::showLevelSelection = false;
    MainMenuController::showModeSelection = false;
    MainMenuController::resetNumberOfRevivals = nullptr;
    engine::Application::ClearQuitRequest();
  }

  // Loads scene 0 (built at the end of this frame; it starts in the next).
  void LoadMenu() {
    world.scenes().LoadScene(0);
    world.Frame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame();
  }
  // Frames for this many seconds of the virtual clock.
  void RunFor(double seconds) { Frames(int(std::lround(seconds * 60))); }

  // The first object of that name, active or not.
  engine::GameObject* Named(std::string_view name) const {
    for (engine::GameObject* o : world.Objects()) {
      if (o->name == name && !o->IsDestroyed()) return o;
    }
    return nullptr;
  }
  bool Shown(std::string_view name) const {
    engine::GameObject* o = Named(name);
    return o && o->activeInHierarchy();
  }

  // A tap at the centre of the shown object of that name, through the pointer routing.
  void Tap(std::string_view name) {
    engine::GameObject* target = engine::GameObject::Find(name);
    ASSERT_NE(target, nullptr) << name << " is not shown";
    std::optional<engine::UiPlacement> at = engine::Locate(*target);
    ASSERT_TRUE(at.has_value()) << name << " is not on a canvas";
    engine::Rect r = at->ScreenBounds();
    engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    events.PointerDown(engine::PointerEvent::kMousePointer, centre);
    events.PointerUp(engine::PointerEvent::kMousePointer, centre);
  }

  // The buttons that lead on from character and from vehicle selection.
  // On a fresh install both are the equipped item's, so their button leads on.
  static constexpr const char* kCharacterNext = "Rider Selected";
  static constexpr const char* kVehicleNext = "Vehicle Selected";

  // Main screen → character selection → vehicle selection → mode selection, by the buttons.
  void OpenModes() {
    Tap("Play Button");
    RunFor(1);
    Tap(kCharacterNext);
    RunFor(1);
    Tap(kVehicleNext);
    RunFor(1);
  }

  // The back key pressed for one frame.
  void PressBack() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    engine::Input::Main().BeginFrame();
    engine::Input::Main().HandleEvent(e);
    world.Frame();
    e.type = SDL_KEYUP;
    engine::Input::Main().BeginFrame();
    engine::Input::Main().HandleEvent(e);
  }

  // A key pressed for one frame, then let go.
  void PressKey(SDL_Scancode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = key;
    engine::Input::Main().BeginFrame();
    engine::Input::Main().HandleEvent(e);
    world.Frame();
    e.type = SDL_KEYUP;
    engine::Input::Main().BeginFrame();
    engine::Input::Main().HandleEvent(e);
    world.Frame();
  }
  // A gamepad button pressed for one frame, then let go.
  void PressPad(SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = 7;
    e.cbutton.button = Uint8(button);
    engine::Input::Main().BeginFrame();
    engine::Input::Main().HandleEvent(e);
    world.Frame();
    e.type = SDL_CONTROLLERBUTTONUP;
    engine::Input::Main().BeginFrame();
    engine::Input::Main().HandleEvent(e);
    world.Frame();
  }

  engine::FocusNavigator* Navigator() const {
    auto found = world.FindObjectsOfType<engine::FocusNavigator>();
    return found.empty() ? nullptr : found.front();
  }
  std::string FocusedName() const {
    engine::FocusNavigator* n = Navigator();
    engine::Button* b = n ? n->Focused() : nullptr;
    return b ? b->gameObject()->name : "";
  }

  // Moves the focus to the shown button of that name with the arrows (or the D-pad), heading
  // towards it as a player would; fails when it can't be reached.
  void FocusByArrows(std::string_view name, bool gamepad) {
    engine::GameObject* target = engine::GameObject::Find(name);
    ASSERT_NE(target, nullptr) << name << " is not shown";
    auto* button = target->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << name << " is not a button";
    for (int step = 0; step < 40; ++step) {
      engine::FocusNavigator* n = Navigator();
      ASSERT_NE(n, nullptr);
      if (n->FocusShown() && n->Focused() == button) return;
      engine::Vec2 to = engine::FocusNavigator::ScreenCentre(*button);
      engine::Vec2 from = n->Focused() ? engine::FocusNavigator::ScreenCentre(*n->Focused()) : to;
      engine::Vec2 d = to - from;
      bool across = std::fabs(d.x) > std::fabs(d.y);
      if (gamepad) {
        PressPad(
            across ? (d.x > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT)
                   : (d.y > 0 ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP));
      } else {
        PressKey(across ? (d.x > 0 ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT)
                        : (d.y > 0 ? SDL_SCANCODE_DOWN : SDL_SCANCODE_UP));
      }
    }
    FAIL() << name << " was not reached; the focus is on " << FocusedName();
  }
  // Presses the focused button with Enter (or A).
  void Confirm(bool gamepad) {
    if (gamepad) {
      PressPad(SDL_CONTROLLER_BUTTON_A);
    } else {
      PressKey(SDL_SCANCODE_RETURN);
    }
  }

  int Events(std::string_view event, std::string_view parameter, std::string_view value) const {
    int n = 0;
    for (const engine::AnalyticsEvent& e : engine::Analytics::Recorded()) {
      n += e.event == event && e.parameter == parameter && e.value == value;
    }
    return n;
  }

  TestFolder folder;
  GameEconomy catalogue;
  std::shared_ptr<const VehicleContent> models;
  engine::World world;
  engine::EventSystem events{world};
};
