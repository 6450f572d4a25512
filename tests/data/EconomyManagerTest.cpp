#include <gtest/gtest.h>

#include "data/SaveFixture.h"
#include "data/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace {

using engine::GameObject;
using engine::World;

// Two scenes that each hold a progress store wired to the catalogue.
class EconomyManagerTest : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    EconomyManager::instance = nullptr;
    for (int i = 0; i < 2; ++i) {
      world.scenes().Register(i, "scene" + std::to_string(i), [this](World& w) {
        w.CreateObject("EconomyManager")->AddComponent<EconomyManager>()->Game_Eco = &eco;
      });
    }
  }
  int Stores() const {
    int stores = 0;
    for (GameObject* object : world.Objects()) stores += object->name == "EconomyManager";
    return stores;
  }
  World world;
};

TEST_F(EconomyManagerTest, TheFirstStoreLoadsAndStaysALaterOneGoesWithoutReloading) {
  world.scenes().LoadScene(0);
  world.Frame();
  EconomyManager* first = EconomyManager::instance;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SaveWrites(), 1);  // the first run created the file
  EXPECT_EQ(engine::Settings::Get(SettingsKeys::LevelsUnlocked), 1);
  eco.userstats.SetUser_Coins(300);
  const int writes = SaveWrites();

  world.scenes().LoadScene(1);
  world.Frame();
  EXPECT_EQ(EconomyManager::instance, first);
  EXPECT_FALSE(first->gameObject()->IsDestroyed());
  EXPECT_EQ(Stores(), 1);
  EXPECT_EQ(SaveWrites(), writes);
  EXPECT_EQ(eco.userstats.User_Coins(), 300);
}

TEST_F(EconomyManagerTest, StartUpRestoresEnergyThenEverySecond) {
  using engine::LocalClock;
  engine::Settings::SetAll({{SettingsKeys::EnergyBar.name, 2},
                            {SettingsKeys::EnergyRefillMilliseconds.name, 100000},
                            {SettingsKeys::EnergyLastSaved.name, "2024-05-06 06:26:29"}});
  WriteSave("<root/>");
  world.scenes().LoadScene(0);
  world.Frame();
  EXPECT_EQ(EconomyManager::energyBar, 4);
  EXPECT_NEAR(EconomyManager::previousEnergyRefillTime, 200, 1e-3);

  LocalClock::SetOverride(LocalClock::Now() + std::chrono::seconds(1000));
  for (int frame = 0; frame < 59; ++frame) world.Frame();
  EXPECT_EQ(EconomyManager::energyBar, 4) << "less than a second has passed";
  world.Frame();
  EXPECT_EQ(EconomyManager::energyBar, 5);
  EXPECT_NEAR(EconomyManager::previousEnergyRefillTime, 0, 1e-3);
  EXPECT_EQ(engine::Settings::Get(SettingsKeys::EnergyBar), 5);
  EXPECT_EQ(engine::Settings::Get(SettingsKeys::EnergyLastSaved), "2024-05-06 07:24:49");
}

TEST_F(EconomyManagerTest, TheTickWritesOnlyWhenAPointIsEarnedAndARestartCountsTheSame) {
  using engine::LocalClock;
  engine::Settings::SetAll({{SettingsKeys::EnergyBar.name, 2},
                            {SettingsKeys::EnergyRefillMilliseconds.name, 100000},
                            {SettingsKeys::EnergyLastSaved.name, "2024-05-06 07:08:09"}});
  WriteSave("<root/>");
  world.scenes().LoadScene(0);
  world.Frame();
  const std::filesystem::path settings = engine::Settings::FilePath();
  const int writes = engine::DurableFile::WriteCount(settings);
  for (int second = 1; second <= 30; ++second) {
    LocalClock::SetOverride(LocalClock::Now() + std::chrono::seconds(1));
    for (int frame = 0; frame < 60; ++frame) world.Frame();
  }
  EXPECT_NEAR(EconomyManager::previousEnergyRefillTime, 130, 1e-3);
  EXPECT_EQ(engine::DurableFile::WriteCount(settings), writes) << "no point was earned";

  // A restart now restores from the store what the running count holds.
  EconomyManager::energyBar = 0;
  EconomyManager::previousEnergyRefillTime = 0;
  EconomyManager::LoadEnergy();
  EconomyManager::RestoreEnergy();
  EXPECT_EQ(EconomyManager::energyBar, 2);
  EXPECT_NEAR(EconomyManager::previousEnergyRefillTime, 130, 1e-3);

  LocalClock::SetOverride(LocalClock::Now() + std::chrono::seconds(1100));
  for (int frame = 0; frame < 60; ++frame) world.Frame();
  EXPECT_EQ(EconomyManager::energyBar, 3);
  EXPECT_EQ(engine::DurableFile::WriteCount(settings), writes + 2);  // the restore, then this
  EXPECT_EQ(engine::Settings::Get(SettingsKeys::EnergyBar), 3);
}

}  // namespace
