#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "data/SaveFixture.h"
#include "data/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Settings.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Slider.h"
#include "race/FuelSystem.h"
#include "race/GameManager.h"

using namespace engine;

namespace {

// A race controller with its clock running and a gauge, on the world's virtual clock.
class Fuel : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    eco.vehicles[0].fuelTime = 60;
    eco.vehicles[0].levelNumberLimit = 5;
    eco.vehicles[1].fuelTime = 30;
    eco.vehicles[1].levelNumberLimit = 3;
    NewRace();
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    GameManager::runVehicle = -1;
    SaveFixture::TearDown();
  }
  // A race controller made now reads the trial keys and the run's choice as they are now.
  void NewRace() {
    if (gm) world.DestroyImmediate(gm->gameObject());
    gm = world.CreateObject("GameManager")->AddComponent<GameManager>();
  }
  FuelSystem* Gauge(int level) {
    gm->currentLevel = level;
    GameObject* o = world.CreateObject("fuelSlider");
    o->AddComponent<Slider>();
    return o->AddComponent<FuelSystem>();
  }
  // Seconds of running clock until the tank is dry, at most `limit`.
  float SecondsToDry(FuelSystem& fuel, float limit) {
    float seconds = 0;
    while (!fuel._fuel_finished && seconds < limit) {
      world.Frame();
      if (gm->timerEnabled) seconds += Time::deltaTime();
    }
    return seconds;
  }
  World world;
  GameManager* gm = nullptr;
};

TEST_F(Fuel, ATankLastsAboutSixtySecondsOrFortyFiveFromTheLevelLimit) {
  struct Case {
    int level;
    float seconds;
  };
  for (Case c : {Case{1, 60}, Case{5, 45}}) {
    FuelSystem* fuel = Gauge(c.level);
    world.Frame();
    gm->timerEnabled = true;
    EXPECT_NEAR(SecondsToDry(*fuel, 100), c.seconds, 1.1f) << "level " << c.level;
    world.Destroy(fuel->gameObject());
    gm->timerEnabled = false;
    world.Frame();
  }
}

TEST_F(Fuel, NothingDrainsWhileTheClockStandsStillAndARefillFillsTheTank) {
  FuelSystem* fuel = Gauge(1);
  world.Frame();
  for (int i = 0; i < 60 * 20; ++i) world.Frame();  // clock stopped: countdown, crash, bonus
  EXPECT_FLOAT_EQ(fuel->_fuelSlider->value(), 60);
  gm->timerEnabled = true;
  Time::SetTimeScale(0);  // paused
  for (int i = 0; i < 60 * 20; ++i) world.Frame();
  EXPECT_FLOAT_EQ(fuel->_fuelSlider->value(), 60);
  Time::SetTimeScale(1);
  fuel->PanelForRefillFuel = world.CreateObject("PanelForRefillFuel");
  fuel->PanelForRefillFuel->SetActive(false);
  EXPECT_NEAR(SecondsToDry(*fuel, 100), 60, 1.1f);
  for (int i = 0; i < 60 * 3; ++i) world.Frame();
  EXPECT_TRUE(fuel->PanelForRefillFuel->activeSelf()) << "2 s of real time after the tank ran dry";
  EXPECT_EQ(Time::timeScale(), 0);
  fuel->SuccessRefill();
  EXPECT_FLOAT_EQ(fuel->_fuelSlider->value(), 60);
  EXPECT_FALSE(fuel->PanelForRefillFuel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(fuel->_fuel_finished);
}

// The tank and the level limit are the ridden vehicle's, whoever chose it.
struct RiddenCase {
  const char* name;
  int equipped;
  int trialVehicle;  // -1: no trial ride
  int runVehicle;    // -1: none chosen for the run
  int level;
  float seconds;  // of running clock the tank lasts
};

void PrintTo(const RiddenCase& c, std::ostream* os) {
  *os << c.name;
}

class FuelOfTheRiddenVehicle : public Fuel, public ::testing::WithParamInterface<RiddenCase> {};

TEST_P(FuelOfTheRiddenVehicle, TankAndLevelLimitAreTheRiddenVehicles) {
  const RiddenCase& c = GetParam();
  eco.userstats.SetUser_Current_Vehicle(c.equipped);
  if (c.trialVehicle >= 0) Settings::Set(SettingsKeys::TrialVehicle, c.trialVehicle);
  GameManager::runVehicle = c.runVehicle;
  NewRace();
  FuelSystem* fuel = Gauge(c.level);
  world.Frame();
  gm->timerEnabled = true;
  EXPECT_NEAR(SecondsToDry(*fuel, 100), c.seconds, 1.1f);
}

// Vehicle 1: 60 ticks, limit from level 5; vehicle 2: 30 ticks, limit from level 3.
INSTANTIATE_TEST_SUITE_P(Rides, FuelOfTheRiddenVehicle,
                         ::testing::Values(RiddenCase{"Equipped", 0, -1, -1, 1, 60},
                                           RiddenCase{"EquippedSecond", 1, -1, -1, 1, 30},
                                           RiddenCase{"TrialRide", 0, 1, -1, 1, 30},
                                           RiddenCase{"TrialRideAtItsOwnLimit", 0, 1, -1, 3, 22.5f},
                                           RiddenCase{"TrialRideOfTheEquippedOne", 1, 0, -1, 3, 60},
                                           RiddenCase{"RunVehicle", 0, -1, 1, 1, 30}),
                         [](const ::testing::TestParamInfo<RiddenCase>& info) {
                           return std::string(info.param.name);
                         });

// The race ends for fuel on the drain tick that empties the tank, not a tick later.
struct DryCase {
  const char* name;
  int tank;  // ticks
  int level;
  float tick;  // seconds
};

void PrintTo(const DryCase& c, std::ostream* os) {
  *os << c.name;
}

class FuelRunsDry : public Fuel, public ::testing::WithParamInterface<DryCase> {
 protected:
  int FuelFailedEvents() const {
    int n = 0;
    for (const AnalyticsEvent& e : Analytics::Recorded()) n += e.parameter == "FuelFailed";
    return n;
  }
};

TEST_P(FuelRunsDry, OnTheTickThatEmptiesTheTank) {
  const DryCase& c = GetParam();
  eco.vehicles[0].fuelTime = c.tank;
  FuelSystem* fuel = Gauge(c.level);
  world.Frame();
  Analytics::ClearRecorded();
  gm->timerEnabled = true;
  // A full tank and the tick phase from now: the first tick drains at once, tick n after
  // (n - 1) ticks' time.
  fuel->SuccessRefill();
  int dryFrame = int(std::lround(float(c.tank - 1) * c.tick * 60));
  int frame = 0;
  for (; !fuel->_fuel_finished && frame < dryFrame + 200; ++frame) {
    ASSERT_EQ(FuelFailedEvents(), 0) << "frame " << frame;
    world.Frame();
  }
  EXPECT_NEAR(frame, dryFrame, 2) << "a tick is " << c.tick * 60 << " frames";
  EXPECT_EQ(FuelFailedEvents(), 1);
  EXPECT_FLOAT_EQ(fuel->_fuelSlider->maxValue(), float(c.tank));
}

INSTANTIATE_TEST_SUITE_P(Tanks, FuelRunsDry,
                         ::testing::Values(DryCase{"OneTick", 1, 1, 1},
                                           DryCase{"ThreeTicks", 3, 1, 1},
                                           DryCase{"ThreeTicksBelowTheLimit", 3, 4, 1},
                                           DryCase{"ThreeTicksAtTheLimit", 3, 5, 0.75f},
                                           DryCase{"FourTicksPastTheLimit", 4, 9, 0.75f}),
                         [](const ::testing::TestParamInfo<DryCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
