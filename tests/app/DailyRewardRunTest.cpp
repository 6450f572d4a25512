#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "RunGame.h"
#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

// The daily reward across three runs of the game on one data folder, the local clock set by
// `--now`: the first run's gift, the next day's doubled by a video, and a third run later that day.
class DailyRewardRunTest : public ::testing::Test {
 protected:
  GameRun Play(const std::string& now, const std::string& script) {
    std::ofstream(dir / "daily.play") << script;
    return RunGame("--headless --seed 1 --data-dir '" + (dir / "data").string() + "' --now '" +
                   now + "' --play '" + (dir / "daily.play").string() + "'");
  }
  nlohmann::json Settings() const {
    return nlohmann::json::parse(std::ifstream(dir / "data" / "settings.json"));
  }
  // The coin balance in the save file.
  std::string SavedCoins() const {
    std::stringstream save;
    save << std::ifstream(dir / "data" / "GameSave01.dat").rdbuf();
    const std::string text = save.str();
    const size_t at = text.find("<Coins value=\"");
    if (at == std::string::npos) return "";
    const size_t from = at + 14;
    return text.substr(from, text.find('"', from) - from);
  }

  TestFolder folder;
  const fs::path dir = folder.Path();
};

TEST_F(DailyRewardRunTest, AGiftADayClaimedDoubledAndThenWaitedFor) {
  // First run: the panel opens by itself once the menu shows; its claim button pays Day 1.
  GameRun first = Play("2027-01-03 10:00:00", "7 press ClaimDailyReward false\n7.5 quit\n");
  ASSERT_EQ(first.status, 0) << first.out;
  nlohmann::json s = Settings();
  EXPECT_EQ(s["FirstDailyReward"], 1);
  EXPECT_EQ(s["kachifir"], 1);
  EXPECT_EQ(s["M_Day"], 1);
  EXPECT_EQ(s["M_time"].get<std::string>().substr(0, 15), "2027-01-03 10:0");
  EXPECT_EQ(SavedCoins(), "100");

  // The next day the panel waits to be opened; the video (watched to its end headless) pays
  // Day 2's 200 coins twice.
  GameRun second = Play("2027-01-04 10:05:00",
                        "7 press OpenDailyRewardPanel\n7.5 press ShowReward\n14 texts\n14 quit\n");
  ASSERT_EQ(second.status, 0) << second.out;
  s = Settings();
  EXPECT_EQ(s["kachifir"], 2);
  EXPECT_EQ(s["M_Day"], 2);
  EXPECT_EQ(s["M_time"].get<std::string>().substr(0, 15), "2027-01-04 10:0");
  EXPECT_EQ(SavedCoins(), "500");

  // Later that day the panel counts down to the next gift, and nothing more is paid.
  GameRun third = Play("2027-01-04 12:00:00", "7 press OpenDailyRewardPanel\n8 texts\n8 quit\n");
  ASSERT_EQ(third.status, 0) << third.out;
  std::string timer;
  std::istringstream in(third.out);
  for (std::string line; std::getline(in, line);) {
    nlohmann::json t = nlohmann::json::parse(line);
    if (t["object"].get<std::string>().ends_with("/DailyReward_Timer")) timer = t["text"];
  }
  EXPECT_TRUE(timer.starts_with("22:0")) << third.out;
  EXPECT_EQ(Settings()["kachifir"], 2);
  EXPECT_EQ(SavedCoins(), "500");
}

}  // namespace
