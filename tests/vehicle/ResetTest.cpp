#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "race/Checkpoint.h"
#include "race/GameManager.h"
#include "vehicle/VehicleFixture.h"

using namespace engine;

namespace {

// The reset keys do what the HUD's buttons do: a level reset reloads the scene and clears the
// stunt points, a return to the checkpoint spawns a fresh vehicle; neither after the finish.
class ResetKeys : public VehicleFixture {
 protected:
  void SetUp() override {
    VehicleFixture::SetUp();
    world.scenes().Register(1, "Flat", [this](World& w) {
      ++loads;
      BuildFlatGround(w, Content(), {});
    });
    world.scenes().LoadScene(1);
    Frames(40);
    gate = world.CreateObject("Gate");
    gate->transform().SetPosition({20, 0, 0});
    Checkpoint::moto = GameManager::instance->playerBikePrefab;
  }
  void TearDown() override {
    Checkpoint::lastPoint = {};
    VehicleFixture::TearDown();
  }
  int Bikes() const {
    int n = 0;
    for (GameObject* o : world.Objects()) n += o->name == "PlayerBike";
    return n;
  }
  void Press(const char* button) {
    Hold(button);
    Frames(1);
    Release(button);
    Frames(2);
  }
  int loads = 0;
  GameObject* gate = nullptr;
};

TEST_F(ResetKeys, NothingHappensAfterTheFinish) {
  GameManager::instance->ended = true;
  Checkpoint::lastPoint = &gate->transform();
  Motorcycle_Controller::score = 400;
  Press("ResetLevel");
  Press("ResetToCheckpoint");
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(Motorcycle_Controller::score, 400);
  EXPECT_EQ(Bikes(), 1);
}

TEST_F(ResetKeys, LevelResetReloadsAndClearsTheStuntPoints) {
  Motorcycle_Controller::score = 400;
  Press("ResetLevel");
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(Motorcycle_Controller::score, 0);
}

TEST_F(ResetKeys, ReturnToTheCheckpointNeedsOneAndRestartsTheClockWhereItRuns) {
  Press("ResetToCheckpoint");
  EXPECT_EQ(Bikes(), 1) << "no checkpoint taken: nothing happens";
  Checkpoint::lastPoint = &gate->transform();
  Motorcycle_Controller::score = 400;
  Press("ResetToCheckpoint");
  Frames(2);
  ASSERT_EQ(Bikes(), 1) << "the fresh vehicle replaces the old one";
  Motorcycle_Controller* fresh = GameManager::instance->playerBike.Get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NEAR(fresh->transform().position().x, 20, 0.01f);
  EXPECT_TRUE(GameManager::instance->timerEnabled);
  EXPECT_EQ(Motorcycle_Controller::score, 400) << "the stunt points stay";

  GameManager::instance->timerEnabled = false;
  GameManager::instance->levelModes = LevelType::BonusLevel;
  Press("ResetToCheckpoint");
  EXPECT_FALSE(GameManager::instance->timerEnabled) << "a bonus level's clock never runs";
}

}  // namespace
