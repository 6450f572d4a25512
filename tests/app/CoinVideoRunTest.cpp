#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "FileText.h"
#include "RunGame.h"
#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

// The daily coin video from the main screen, in headless runs of the game on one data folder
// across days of the local clock (`--now`).
class CoinVideoRunTest : public ::testing::Test {
 protected:
  GameRun Play(const std::string& script, const std::string& now, const std::string& ads) {
    std::ofstream(dir / "coins.play") << script;
    return RunGame("--headless --seed 1 --ads " + ads + " --now '" + now + "' --data-dir '" +
                       (dir / "data").string() + "' --play '" + (dir / "coins.play").string() + "'",
                   true);
  }
  std::string Read(const std::string& file) const { return FileText(dir / "data" / file); }
  // The coin balance in the save file.
  int SavedCoins() const {
    std::smatch m;
    const std::string save = Read("GameSave01.dat");
    return std::regex_search(save, m, std::regex("<Coins value=\"(\\d+)\"")) ? std::stoi(m[1]) : -1;
  }
  std::string Stored(const char* key) const {
    const nlohmann::json settings = nlohmann::json::parse(Read("settings.json"));
    return settings.contains(key) ? settings[key].get<std::string>() : "";
  }
  // The countdown's text in the output's `texts` lines at time `t`.
  static std::string Countdown(const std::string& out, double t) {
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] != '{') continue;
      const nlohmann::json j = nlohmann::json::parse(line);
      if (j.contains("object") && j["t"] == t &&
          j["object"].get<std::string>().ends_with("_txtTimeRemainAllCoin2x"))
        return j["text"];
    }
    return "";
  }

  TestFolder folder;
  const fs::path dir = folder.Path();
};

// The menu is up once the splash has gone (about six seconds in). The video runs 5 s while the
// game is covered; the game's time (the script's) stands still meanwhile.
constexpr const char* kCollect =
    "7 press ShowRewardedVideo_AllCoins2x\n"
    "8 press CloseAllCoins2xCongrats\n"
    "8.5 texts\n"
    "9.5 texts\n"
    "9.5 quit\n";

TEST_F(CoinVideoRunTest, TheVideoPays2000IntoTheSaveOnceADay) {
  GameRun first = Play(kCollect, "2027-01-03 10:00:00", "fill");
  ASSERT_EQ(first.status, 0) << first.out;
  EXPECT_EQ(SavedCoins(), 2000);
  const std::string collected = Stored("DoubleAllCoinsTime");
  EXPECT_TRUE(collected >= "2027-01-03 10:00:05" && collected <= "2027-01-03 10:00:20")
      << collected;
  EXPECT_EQ(Countdown(first.out, 8.5), "23:59:59");
  EXPECT_EQ(Countdown(first.out, 9.5), "23:59:58");

  // Two hours later the button is off: the press can't be made.
  GameRun later = Play(kCollect, "2027-01-03 12:00:00", "fill");
  EXPECT_EQ(later.status, 3) << later.out;
  EXPECT_NE(later.out.find("not interactable"), std::string::npos) << later.out;
  EXPECT_EQ(SavedCoins(), 2000);

  // The next day it pays again.
  GameRun tomorrow = Play(kCollect, "2027-01-04 10:00:30", "fill");
  ASSERT_EQ(tomorrow.status, 0) << tomorrow.out;
  EXPECT_EQ(SavedCoins(), 4000);
  EXPECT_GT(Stored("DoubleAllCoinsTime"), collected);
}

TEST_F(CoinVideoRunTest, WithNoAdsThePressPaysNothing) {
  GameRun run = Play(
      "7 press ShowRewardedVideo_AllCoins2x\n"
      "7.5 press CloseRewardedVideoNotAvailablePanel\n"
      "20 quit\n",
      "2027-01-03 10:00:00", "none");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(SavedCoins(), 0);
  EXPECT_EQ(Stored("DoubleAllCoinsTime"), "");
}

}  // namespace
