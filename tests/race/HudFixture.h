#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "data/SaveFixture.h"
#include "menu/MainMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "race/Checkpoint.h"
#include "race/GameManager.h"
#include "race/UIController.h"
#include "scenes/FlatGroundScene.h"
#include "scenes/RaceScene.h"
#include "track/TrackContent.h"
#include "vehicle/Motorcycle_Controller.h"

// A race scene with its HUD, on the virtual clock, over a fresh save and settings store. The
// menu (scene 0) is an empty stand-in; every scene load is recorded.
class HudFixture : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    eco = Catalogue(2, 2, 30);
    for (auto& vehicle : eco.vehicles) vehicle.fuelTime = 60;  // an empty tank freezes the race
    engine::Input::Main().ReleaseAll();
    engine::Time::SetTimeScale(1);
    Motorcycle_Controller::crash = Motorcycle_Controller::crashed = false;
    Motorcycle_Controller::score = 0;
    GameManager::LevelsPlayed = 0;
  }

  void TearDown() override {
    world.reset();
    engine::Input::Main().ReleaseAll();
    engine::Time::SetTimeScale(1);
    GameManager::runLevel = -1;
    GameManager::LevelsPlayed = 0;
    MainMenuController::modeType = 0;
    SaveFixture::TearDown();
  }

  // Opens race scene `scene` on `level` in `mode` and lets the vehicle settle.
  void Open(int scene, int level, LevelType mode = LevelType::Simple) {
    const std::filesystem::path content = std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content";
    RaceSceneContent c{LoadVehicleContent(content),
                       std::make_shared<TrackContent>(TrackContent::Load(content))};
    GameManager::runLevel = level;
    MainMenuController::modeType = mode == LevelType::Multiplayer ? 2
                                   : mode == LevelType::Challange ? 1
                                                                  : 0;
    world = std::make_unique<engine::World>();
    world->scenes().Register(0, "Menu", [](engine::World&) {});
    RegisterRaceScenes(*world, c, mode);
    world->scenes().sceneLoaded = [this](int index) { loads.push_back(index); };
    world->scenes().LoadScene(scene);
    Frames(30);
    loads.clear();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world->Frame();
      engine::Input::Main().BeginFrame();
    }
  }
  void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }

  UIController& ui() { return *UIController::instance; }
  GameManager& race() { return *GameManager::instance; }

  std::unique_ptr<engine::World> world;
  std::vector<int> loads;
};
