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

TEST_F(GameDataInfoTest, FolderNamesThatAreNotUtf8AreEscapedNotThrownOn) {
  const std::filesystem::path data = folder / "d\xfcrer\xff";
  engine::Paths::SetPersistentDataPath(data);
  engine::Paths::SetContentPath(folder / "content\xe8");
  store.Load();
  const nlohmann::ordered_json info = GameDataInfo(store);
  std::string text;
  ASSERT_NO_THROW(text = info.dump(2));
  EXPECT_EQ(info["persistentDataDir"], folder.Path().string() + "/d\\xfcrer\\xff");
  EXPECT_EQ(info["contentDir"], folder.Path().string() + "/content\\xe8");
  EXPECT_EQ(info["saveFile"], folder.Path().string() + "/d\\xfcrer\\xff/GameSave01.dat");
}

TEST_F(GameDataInfoTest, ADamagedSaveLeavesTheUnlockCountersAsStored) {
  engine::Settings::Set(SettingsKeys::LevelsUnlocked, 4);
  WriteSave("<root><UserStats>");
  store.Load();
  EXPECT_EQ(GameDataInfo(store)["unlocked"]["LevelsUnlocked"], 4);
  EXPECT_TRUE(Logged("is damaged"));
}

// The keys' texts are the game's own: other installs and tools read the same names.
TEST(SettingsKeysTest, NamesAndDefaultsAreTheCensus) {
  namespace K = SettingsKeys;
  const std::tuple<engine::IntKey, const char*, int> ints[] = {
      {K::LevelsUnlocked, "LevelsUnlocked", 1},
      {K::ChallangeUnlocked, "ChallangeUnlocked", 1},
      {K::MultiplayerUnlocked, "MultiplayerUnlocked", 1},
      {K::CurrentLevel, "CurrentLevel", 1},
      {K::ShowModeSelection, "ShowModeSelection", 0},
      {K::TrialLevel, "TrialLevel", 0},
      {K::TrialVehicle, "TrialVehicle", 0},
      {K::TrialCharacter, "TrialCharacter", 0},
      {K::Graphics, "Graphics", 1},
      {K::YAxisInvertMultiplier, "YAxisInvertMultiplier", 1},
      {K::FirstDailyReward, "FirstDailyReward", 0},
      {K::M_Day, "M_Day", 1},
      {K::kachifir, "kachifir", 0},
      {K::showConsent, "showConsent", 0},
      {K::setConsent, "setConsent", 0},
      {K::Coming_From_OtherScene, "Coming_From_OtherScene", 0},
      {K::Screenshot, "Screenshot", 1},
      {K::loadfirsttime, "loadfirsttime", 0},
      {K::RateUsClicked, "RateUsClicked", 0},
      {K::GetCoins, "GetCoins", 0},
      {K::locked, "locked", 0},
  };
  for (const auto& [key, name, fallback] : ints) {
    EXPECT_EQ(key.name, name);
    EXPECT_EQ(key.defaultValue, fallback) << name;
  }
  const std::tuple<engine::StringKey, const char*> strings[] = {
      {K::Music, "Music"}, {K::M_time, "M_time"}, {K::DoubleAllCoinsTime, "DoubleAllCoinsTime"}};
  for (const auto& [key, name] : strings) EXPECT_EQ(key.name, name);
  EXPECT_EQ(K::Music.defaultValue, "True");
  EXPECT_EQ(K::Cars(3), "Cars3");
  EXPECT_EQ(K::GraphicsDefault(1536), 0);
  EXPECT_EQ(K::GraphicsDefault(1537), 1);
  // The reward times start at the reference date, so both rewards are available at once.
  for (const engine::StringKey key : {K::M_time, K::DoubleAllCoinsTime}) {
    const auto time = engine::LocalClock::Parse(key.defaultValue);
    ASSERT_TRUE(time) << key.name;
    EXPECT_EQ(engine::LocalClock::Format(*time), "2019-06-12 18:32:00");
  }
}

}  // namespace
