#include <gtest/gtest.h>

#include <cmath>

#include "data/EnergyDisplay.h"
#include "data/SaveFixture.h"
#include "data/SettingsKeys.h"

namespace {

using engine::LocalClock;
using engine::Settings;
using std::chrono::milliseconds;

class EnergyTest : public SaveFixture {
 protected:
  // Sets the energy state as stored `elapsed` seconds ago, then restores.
  void RestoreAfter(int bar, double accumulated, double elapsed) {
    EconomyManager::energyBar = bar;
    EconomyManager::previousEnergyRefillTime = accumulated;
    EconomyManager::lastSaved = LocalClock::Now() - milliseconds(std::llround(elapsed * 1000));
    EconomyManager::RestoreEnergy();
  }
};

TEST_F(EnergyTest, RestoreAddsAPointPerTwentyMinutesUpToEight) {
  struct Case {
    int bar;
    double accumulated, elapsed;
    int expectedBar;
    double expectedAccumulated;
  };
  const Case cases[] = {
      {2, 100, 2500, 4, 200},    {0, 0, 0, 0, 0},
      {0, 0, 1199.5, 0, 1199.5}, {7, 1100, 100, 8, 0},
      {2, 0, 1e7, 8, 400},       {8, 0, 1199, 8, 1199},
      {9, 0, 10, 8, 10},         {5, 300, 1e10, 8, 700},
      {3, 500, -3600, 3, 500},  // the clock was set back: nothing gained or lost
  };
  for (const Case& c : cases) {
    RestoreAfter(c.bar, c.accumulated, c.elapsed);
    EXPECT_EQ(EconomyManager::energyBar, c.expectedBar) << c.bar << " " << c.elapsed;
    EXPECT_NEAR(EconomyManager::previousEnergyRefillTime, c.expectedAccumulated, 1e-3)
        << c.bar << " " << c.elapsed;
    EXPECT_NEAR(EconomyManager::timeAfterLastRun, c.elapsed, 1e-3);
    EXPECT_EQ(EconomyManager::lastSaved, LocalClock::Now());
  }
}

TEST_F(EnergyTest, RestoreLogsItsArithmeticAndStoresTheState) {
  RestoreAfter(2, 100, 2500);
  EXPECT_TRUE(Logged("Energy: now 2024-05-06 07:08:09, last saved 2024-05-06 06:26:29, 00:41:40 (2500"));
  EXPECT_EQ(Settings::Get(SettingsKeys::EnergyBar), 4);
  EXPECT_EQ(Settings::Get(SettingsKeys::EnergyRefillMilliseconds), 200000);
  EXPECT_EQ(Settings::Get(SettingsKeys::EnergyLastSaved), "2024-05-06 07:08:09");
}

TEST_F(EnergyTest, TheStateSurvivesARestartAndKeepsCounting) {
  RestoreAfter(3, 0, 1000.25);
  Settings::Close();
  EconomyManager::energyBar = 0;
  EconomyManager::previousEnergyRefillTime = 0;
  Settings::Open(folder.Path());
  LocalClock::SetOverride(LocalClock::Now() + std::chrono::seconds(1400));
  EconomyManager::LoadEnergy();
  EXPECT_EQ(EconomyManager::energyBar, 3);
  EXPECT_NEAR(EconomyManager::previousEnergyRefillTime, 1000.25, 1e-3);
  EconomyManager::RestoreEnergy();
  EXPECT_EQ(EconomyManager::energyBar, 5);
  EXPECT_NEAR(EconomyManager::previousEnergyRefillTime, 0.25, 1e-3);
}

TEST_F(EnergyTest, WithoutAStoredStateTheEnergyIsFullFromNow) {
  Settings::SetString(SettingsKeys::EnergyLastSaved.name, "yesterday");
  EconomyManager::LoadEnergy();
  EXPECT_EQ(EconomyManager::energyBar, 8);
  EXPECT_EQ(EconomyManager::previousEnergyRefillTime, 0);
  EXPECT_EQ(EconomyManager::lastSaved, LocalClock::Now());
  EXPECT_TRUE(Logged("unreadable time \"yesterday\""));
}

TEST_F(EnergyTest, SpendingAndAddingPoints) {
  EconomyManager::energyBar = 8;
  EconomyManager::previousEnergyRefillTime = 700;
  EconomyManager::UseEnergyBar();
  EXPECT_EQ(EconomyManager::energyBar, 7);
  EXPECT_EQ(EconomyManager::previousEnergyRefillTime, 0);
  EXPECT_EQ(Settings::Get(SettingsKeys::EnergyBar), 7);
  EconomyManager::previousEnergyRefillTime = 300;
  EconomyManager::UseEnergyBar();  // below full the count goes on
  EXPECT_EQ(EconomyManager::previousEnergyRefillTime, 300);
  EconomyManager::energyBar = 0;
  EXPECT_FALSE(EconomyManager::EnoughEnergyForMission());
  EconomyManager::UseEnergyBar();
  EXPECT_EQ(EconomyManager::energyBar, 0);
  EconomyManager::IncrementEnergyBar();
  EXPECT_TRUE(EconomyManager::EnoughEnergyForMission());
  EXPECT_FALSE(EconomyManager::IsEnergyFull());
  EconomyManager::RefillEnergy();
  EXPECT_EQ(Settings::Get(SettingsKeys::EnergyBar), 8);
  EconomyManager::IncrementEnergyBar();
  EXPECT_EQ(EconomyManager::energyBar, 9);
  EXPECT_TRUE(EconomyManager::IsEnergyFull());
}

TEST_F(EnergyTest, FirstRunFillsTheEnergy) {
  store.Load();
  EXPECT_EQ(EconomyManager::energyBar, 8);
  EXPECT_EQ(EconomyManager::previousEnergyRefillTime, 0);
  EXPECT_EQ(Settings::Get(SettingsKeys::EnergyLastSaved), "2024-05-06 07:08:09");
}

TEST(EnergyDisplayTest, GaugeAndCountdown) {
  EXPECT_FLOAT_EQ(EnergyFill(7), 0.875f);
  EXPECT_FLOAT_EQ(EnergyFill(8), 1.0f);
  EXPECT_FLOAT_EQ(EnergyFill(0), 0.0f);
  const std::tuple<int, double, const char*> cases[] = {
      {8, 0, ""},         {9, 500, ""},         {7, 0, "20:00"},
      {7, 55.9, "19:05"}, {0, 1199.5, "00:01"}, {3, 600, "10:00"},
  };
  for (const auto& [bar, accumulated, text] : cases) {
    EXPECT_EQ(EnergyCountdownText(bar, accumulated), text) << bar << " " << accumulated;
  }
}

}  // namespace
