// Headless runs of the game: the exit prompt from the menu and from a race, and F12's pictures.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "RunGame.h"
#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

class ExitPromptRunTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("XDG_PICTURES_DIR", (dir / "Pictures").c_str(), 1); }
  void TearDown() override { unsetenv("XDG_PICTURES_DIR"); }

  GameRun Play(const std::string& script) {
    std::ofstream(dir / "demo.play") << script;
    return RunGame("--headless --seed 1 --data-dir '" + (dir / "data").string() + "' --play '" +
                   (dir / "demo.play").string() + "'");
  }
  // The handlers of the interactable buttons each `buttons` step listed, by its time.
  static std::map<double, std::set<std::string>> Pressable(const std::string& out) {
    std::map<double, std::set<std::string>> at;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
      nlohmann::json b = nlohmann::json::parse(line);
      if (b["interactable"].get<bool>()) {
        at[b["t"].get<double>()].insert(b["handler"].get<std::string>());
      }
    }
    return at;
  }

  TestFolder folder;
  const fs::path dir = folder.Path();
};

// Escape on the main screen first closes the daily reward a first run opens by itself, then
// asks; "Yes" ends the run there and then (the later steps never come).
TEST_F(ExitPromptRunTest, FromTheMenuYesQuits) {
  GameRun run =
      Play("6.5 key Escape tap\n7 key Escape tap\n8 buttons\n9 press Btn_Yes\n12 buttons\n");
  ASSERT_EQ(run.status, 0) << run.out;
  auto at = Pressable(run.out);
  EXPECT_TRUE(at[8].count("Btn_Yes")) << run.out;
  EXPECT_TRUE(at[8].count("Btn_No"));
  EXPECT_FALSE(at.count(12)) << "the run ended at Yes";
}

// Riding, Escape pauses; again, it asks over the pause panel; again, it closes and the race is
// still paused; "Yes" quits from the race.
TEST_F(ExitPromptRunTest, FromARaceEscapePausesThenAsks) {
  GameRun run = Play(
      "6.5 press PlayButton\n7.5 press equipCharacterItembuttonclicked\n"
      "8.5 press EquipVehicleItemButtonClicked\n"
      "11 press SelectModeButton 0\n13 press StartMission_FromLevelSelection 1\n"
      "26 key Escape tap\n27 buttons\n"
      "27.5 key Escape tap\n28.5 buttons\n"
      "29 key Escape tap\n30 buttons\n"
      "31 key Escape tap\n32 press Btn_Yes\n40 buttons\n");
  ASSERT_EQ(run.status, 0) << run.out;
  auto at = Pressable(run.out);
  EXPECT_TRUE(at[27].count("ResumeButton")) << "paused first";
  EXPECT_FALSE(at[27].count("Btn_Yes"));
  EXPECT_TRUE(at[28.5].count("Btn_Yes")) << "then the prompt";
  EXPECT_TRUE(at[30].count("ResumeButton")) << "No: still paused";
  EXPECT_FALSE(at[30].count("Btn_Yes"));
  EXPECT_FALSE(at.count(40)) << "the run ended at Yes";
}

// F12 saves "Screenshot1.png", and the next run goes on with "Screenshot2.png".
TEST_F(ExitPromptRunTest, FTwelveNumbersItsPicturesAcrossRuns) {
  for (int runNumber = 1; runNumber <= 2; ++runNumber) {
    GameRun run = Play("7 key F12 tap\n8 quit\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const fs::path picture =
        dir / "Pictures" / "ridgeflip" / ("Screenshot" + std::to_string(runNumber) + ".png");
    EXPECT_TRUE(fs::exists(picture)) << picture;
    EXPECT_GT(fs::file_size(picture), 1000u);
  }
}

}  // namespace
