#include <gtest/gtest.h>

#include "data/SaveFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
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
    gm = world.CreateObject("GameManager")->AddComponent<GameManager>();
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    SaveFixture::TearDown();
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

}  // namespace
