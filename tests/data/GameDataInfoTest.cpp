#include <gtest/gtest.h>

#include "data/GameDataInfo.h"
#include "data/SaveFixture.h"
#include "data/SettingsKeys.h"

namespace {

using GameDataInfoTest = SaveFixture;

TEST_F(GameDataInfoTest, GathersFoldersProgressAndEverySetting) {
  engine::Paths::SetContentPath(folder / "content");
  store.Load();
  eco.userstats.SetUser_Coins(120);
  eco.userstats.SetUser_Gems(3);
  eco.userstats.SetUser_Current_Vehicle(1);
  engine::Settings::Set(SettingsKeys::ChallangeUnlocked, 4);
  engine::Settings::Set(SettingsKeys::Music, "False");

  const nlohmann::ordered_json info = GameDataInfo(store);
  EXPECT_EQ(info["persistentDataDir"], folder.Path().string());
  EXPECT_EQ(info["contentDir"], (folder / "content").string());
  EXPECT_EQ(info["saveFile"], SavePath().string());
  EXPECT_EQ(info["coins"], 120);
  EXPECT_EQ(info["gems"], 3);
  EXPECT_EQ(info["currentVehicle"], 1);
  EXPECT_EQ(info["currentCharacter"], 0);
  EXPECT_EQ(info["unlocked"].dump(),
            R"({"LevelsUnlocked":1,"ChallangeUnlocked":4,"MultiplayerUnlocked":1})");
  const nlohmann::ordered_json& settings = info["settings"];
  EXPECT_EQ(settings["LevelsUnlocked"], 1);
  EXPECT_EQ(settings["loadfirsttime"], 1);
  EXPECT_EQ(settings["Music"], "False");
  EXPECT_EQ(settings["EnergyBar"], 8);
  EXPECT_EQ(settings.size(), engine::Settings::Entries().size());
}

TEST(SettingsKeysTest, AFreshInstallReadsTheCensusDefaults) {
  engine::Settings::Close();
  for (const engine::IntKey key : {SettingsKeys::LevelsUnlocked, SettingsKeys::ChallangeUnlocked,
                                   SettingsKeys::MultiplayerUnlocked, SettingsKeys::CurrentLevel}) {
    EXPECT_EQ(engine::Settings::Get(key), 1) << key.name;
  }
  for (const engine::StringKey key : {SettingsKeys::M_time, SettingsKeys::DoubleAllCoinsTime}) {
    const auto time = engine::LocalClock::Parse(engine::Settings::Get(key));
    ASSERT_TRUE(time) << key.name;
    EXPECT_EQ(engine::LocalClock::Format(*time), "2019-06-12 18:32:00");
  }
  EXPECT_EQ(engine::Settings::Get(SettingsKeys::Music), "True");
  EXPECT_EQ(SettingsKeys::GraphicsDefault(1536), 0);
  EXPECT_EQ(SettingsKeys::GraphicsDefault(1537), 1);
  EXPECT_EQ(SettingsKeys::Cars(3), "Cars3");
}

}  // namespace
