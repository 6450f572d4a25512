#include <gtest/gtest.h>

#include "app/RaceWatch.h"
#include "race/BodyTrigger.h"
#include "track/TrackScene.h"

namespace {

// The finish and crash flags are statics: a second race in the same process starts with the
// first one's still set until its own vehicle and rider are in place.
class RaceWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.gameManager->playerBike = nullptr;
    watch = scene.world.CreateObject("Watch")->AddComponent<RaceWatch>();
    BodyTrigger::finish = true;
    Motorcycle_Controller::crashed = true;
  }
  void TearDown() override {
    BodyTrigger::finish = false;
    Motorcycle_Controller::crashed = false;
  }
  void Seconds(double s) { scene.Frames(int(s / 0.02) + 1); }

  tracktest::TrackScene scene;
  RaceWatch* watch = nullptr;
};

TEST_F(RaceWatchTest, TheLastRacesFlagsCountForNothingBeforeTheVehicleIsInPlace) {
  scene.bike->gameObject()->SetActive(false);  // not assembled yet: its rider has not started
  Seconds(RaceWatch::kOfferWaitSeconds + 1);
  EXPECT_FALSE(watch->outcome().has_value());
  RaceReport report = watch->Report();
  EXPECT_EQ(report.crashes, 0);
}

TEST_F(RaceWatchTest, AFinishThatCompletesNothingFailsOnceTheVehicleIsInPlace) {
  Motorcycle_Controller::crashed = false;
  scene.gameManager->playerBike = scene.bike;
  scene.Frames(1);  // the rider's trigger clears the flag as it starts
  BodyTrigger::finish = true;
  Seconds(RaceWatch::kOfferWaitSeconds + 1);
  ASSERT_TRUE(watch->outcome().has_value());
  EXPECT_EQ(*watch->outcome(), RaceOutcome::Failed);
}

TEST_F(RaceWatchTest, ARaceLeftUnfinishedFailsWithTheFiguresLastSeen) {
  // A restart or the way to the menu tears the race down: its figures go with it.
  Motorcycle_Controller::crashed = false;
  BodyTrigger::finish = false;
  scene.gameManager->playerBike = scene.bike;
  scene.gameManager->currentLevel = 7;
  scene.gameManager->gameplayTimer = 12.5f;
  Seconds(1);
  ASSERT_FALSE(watch->outcome().has_value());
  scene.world.DestroyImmediate(scene.gameManager->gameObject());
  scene.Frames(1);
  ASSERT_TRUE(watch->outcome().has_value());
  EXPECT_EQ(*watch->outcome(), RaceOutcome::Failed);
  RaceReport report = watch->Report();
  EXPECT_EQ(report.level, 7);
  EXPECT_FLOAT_EQ(report.gameplayTimer, 12.5f);
  EXPECT_FALSE(report.finished);
}

}  // namespace
