#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Random.h"
#include "race/FinishLineTrigger.h"
#include "track/TrackScene.h"

using namespace engine;
using tracktest::TrackScene;

namespace {

class FinishLineTest : public ::testing::Test, public TrackScene {
 protected:
  FinishLineTrigger* Gate(Vec2 at) {
    return TriggerBox("FinishGate", at, {1, 6}, Layer("LevelTriggers"))
        ->AddComponent<FinishLineTrigger>();
  }
  GameObject* Panel() {
    hud->inGameUIPanel = world.CreateObject("In-game panel");
    return hud->inGameUIPanel;
  }
};

TEST_F(FinishLineTest, TheGateDrivesOnOrBrakesAndTakesTheHudAway) {
  struct Case {
    bool accel, brake;
  } cases[] = {{true, false}, {false, true}, {false, false}};
  float x = 0;
  for (const Case& c : cases) {
    x += 20;
    bike->acceleratingAfterFinish = bike->brakingAfterFinish = false;
    GameObject* panel = Panel();
    FinishLineTrigger* gate = Gate({x, 0});
    gate->applyAutoAccel = c.accel;
    gate->applyAutoBrake = c.brake;
    Move({x, 1});
    Frames(2);
    EXPECT_EQ(bike->acceleratingAfterFinish, c.accel);
    EXPECT_EQ(bike->brakingAfterFinish, c.brake);
    EXPECT_EQ(panel->activeSelf(), !c.accel && !c.brake);
  }
}

TEST_F(FinishLineTest, OnlyTheVehicleCrossesIt) {
  FinishLineTrigger* gate = Gate({0, 0});
  gate->applyAutoBrake = true;
  GameObject* panel = Panel();
  Part("Ragdoll hips", {0, 1}, Layer("Ragdoll"));
  Frames(2);
  EXPECT_FALSE(bike->brakingAfterFinish);
  EXPECT_TRUE(panel->activeSelf());
}

TEST_F(FinishLineTest, ShowsOneOfItsObjects) {
  for (bool randomly : {false, true}) {
    int shownRuns = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      Random::InitState(seed);
      float x = float(seed) * 20 + (randomly ? 1000 : 0);
      FinishLineTrigger* gate = Gate({x, 0});
      gate->enableObjectRandom = randomly;
      std::vector<GameObject*> confetti;
      for (int k = 0; k < 3; ++k) {
        confetti.push_back(world.CreateObject("Confetti"));
        confetti.back()->SetActive(false);
        gate->objectsToEnable.emplace_back(confetti.back());
      }
      Move({x, 1});
      Frames(2);
      int shown = 0;
      for (GameObject* g : confetti) shown += g->activeSelf();
      EXPECT_LE(shown, 1);
      shownRuns += shown;
    }
    if (randomly) {
      EXPECT_GT(shownRuns, 8) << "about one crossing in two";
      EXPECT_LT(shownRuns, 32);
    } else {
      EXPECT_EQ(shownRuns, 40);
    }
  }
}

}  // namespace
