#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestFolder.h"
#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "platform/core/Log.h"
#include "platform/device/DurableFile.h"
#include "platform/device/LocalClock.h"
#include "platform/device/Paths.h"
#include "platform/device/Settings.h"

// Replaces the first `from` in `text` (a save file's text, in tests of its edits).
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A progress store over a fresh persistent-data folder, with the local clock held still.
class SaveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    engine::Log::ClearRecorded();
    engine::Paths::SetPersistentDataPath(folder.Path());
    engine::Settings::Open(folder.Path());
    engine::LocalClock::SetOverride(*engine::LocalClock::Parse("2024-05-06 07:08:09"));
    EconomyManager::energyBar = 0;
    EconomyManager::previousEnergyRefillTime = 0;
    EconomyManager::timeAfterLastRun = 0;
    EconomyManager::lastSaved = engine::LocalClock::MinValue();
    eco = Catalogue(2, 2, 1);
    store.Game_Eco = &eco;
    EconomyManager::instance = &store;
  }

  void TearDown() override {
    EconomyManager::instance = nullptr;
    engine::Settings::Close();
    engine::Paths::Reset();
    engine::LocalClock::SetOverride(std::nullopt);
    engine::Log::SetQuiet(false);
  }

  // A catalogue with the given number of vehicles, riders and levels of each mode.
  static GameEconomy Catalogue(int vehicles, int characters, int levels) {
    GameEconomy catalogue;
    for (int i = 1; i <= vehicles; ++i) catalogue.vehicles.emplace_back().id = i;
    for (int i = 1; i <= characters; ++i) catalogue.characters.emplace_back().id = i;
    for (int i = 1; i <= levels; ++i) {
      catalogue.level_details.emplace_back().id = i;
      catalogue.level_detailsChallange.emplace_back().id = i;
      catalogue.level_detailsMultiplayer.emplace_back().id = i;
    }
    catalogue.daily_Rewards.push_back({"Day 1", 100, 0});
    catalogue.storeItems.emplace_back();
    return catalogue;
  }

  std::filesystem::path SavePath() const { return folder / "GameSave01.dat"; }
  std::string SaveText() const { return engine::DurableFile::Read(SavePath()).value_or(""); }
  int SaveWrites() const { return engine::DurableFile::WriteCount(SavePath()); }
  void WriteSave(const std::string& text) const {
    ASSERT_TRUE(engine::DurableFile::Write(SavePath(), text));
  }
  // True when some log line holds `text`.
  static bool Logged(const std::string& text) {
    for (const std::string& line : engine::Log::Recorded()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  TestFolder folder;
  GameEconomy eco;
  EconomyManager store;
};
