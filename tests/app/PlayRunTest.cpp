#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "RunGame.h"
#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

// Headless runs of the game driven by small play scripts, each on a fresh data folder.
class PlayRunTest : public ::testing::Test {
 protected:
  GameRun Play(const std::string& script, const std::string& more = "", bool withErrors = false) {
    std::ofstream(dir / "demo.play") << script;
    return RunGame("--headless --seed 1 --data-dir '" + (dir / "data").string() + "' --play '" +
                       (dir / "demo.play").string() + "' " + more,
                   withErrors);
  }

  // The output's JSON lines.
  static std::vector<nlohmann::json> Lines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  TestFolder folder;
  const fs::path dir = folder.Path();
};

// The menu opens once the splash has gone (about six seconds in); Play leads through the rider's
// and the vehicle's screens, each passed on by its equipped item's button, to the modes (open by
// ten seconds in).
constexpr const char* kToModes =
    "6.5 press PlayButton\n"
    "7.5 press equipCharacterItembuttonclicked\n"
    "8.5 press EquipVehicleItemButtonClicked\n";

TEST_F(PlayRunTest, PlayOpensTheModesWithTheirButtons) {
  GameRun run = Play(std::string(kToModes) + "10 buttons\n10 quit\n");
  ASSERT_EQ(run.status, 0) << run.out;
  std::vector<nlohmann::json> lines = Lines(run.out);
  std::vector<nlohmann::json> modes;
  for (const nlohmann::json& b : lines) {
    EXPECT_DOUBLE_EQ(b["t"].get<double>(), 10);
    for (const char* key : {"handler", "arg", "interactable", "x", "y", "w", "h"})
      EXPECT_TRUE(b.contains(key)) << key;
    if (b["handler"] == "SelectModeButton") modes.push_back(b);
  }
  ASSERT_EQ(modes.size(), 3u) << run.out;
  for (int m = 0; m < 3; ++m) {
    EXPECT_EQ(modes[size_t(m)]["arg"], m);
    // Within the 1280x720 window, left to right.
    EXPECT_GE(modes[size_t(m)]["x"].get<double>(), 0);
    EXPECT_LE(modes[size_t(m)]["x"].get<double>() + modes[size_t(m)]["w"].get<double>(), 1280);
    if (m > 0) {
      EXPECT_GT(modes[size_t(m)]["x"], modes[size_t(m - 1)]["x"]);
    }
  }
  // The way back (to the vehicles) is there too, and the main screen's Play is gone.
  bool back = false, play = false;
  for (const nlohmann::json& b : lines) {
    back = back || b["handler"] == "ModeSelection_To_Vehicleselection";
    play = play || b["handler"] == "PlayButton";
  }
  EXPECT_TRUE(back);
  EXPECT_FALSE(play);
}

TEST_F(PlayRunTest, TextsShowsWhatTheScreenSays) {
  GameRun run = Play(std::string(kToModes) + "10 texts\n10 quit\n");
  ASSERT_EQ(run.status, 0) << run.out;
  bool title = false;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) {
    // As written: time, object, text.
    auto ordered = nlohmann::ordered_json::parse(line);
    std::vector<std::string> keys;
    for (auto& [key, value] : ordered.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"t", "object", "text"})) << line;
  }
  for (const nlohmann::json& t : Lines(run.out)) {
    ASSERT_EQ(t.size(), 3u) << t.dump();

    title = title || (t["text"] == "SELECT MODE" &&
                      t["object"].get<std::string>().find("Title") != std::string::npos);
    EXPECT_NE(t["text"], "PLAY");  // the main screen is hidden
  }
  EXPECT_TRUE(title) << run.out;
}

TEST_F(PlayRunTest, AStepRunsOnTheFirstFrameAtOrAfterItsTime) {
  GameRun run = Play("0.01 buttons\n1.234 texts\n2 quit\n");
  ASSERT_EQ(run.status, 0);
  for (const nlohmann::json& l : Lines(run.out)) {
    double t = l["t"].get<double>();
    // Frames are a sixtieth of a second apart.
    EXPECT_TRUE((t >= 1.234 && t < 1.234 + 1.0 / 60 + 1e-3)) << t;
  }
}

TEST_F(PlayRunTest, AButtonNotShownEndsTheRunNamingTheLine) {
  // The level list is not open on the main screen.
  GameRun run =
      Play("# the list is not open yet\n7 press StartMission_FromLevelSelection 1\n", "", true);
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.out.find("demo.play:2: no visible button presses "
                         "StartMission_FromLevelSelection 1 (visible: PlayButton"),
            std::string::npos)
      << run.out;
}

TEST_F(PlayRunTest, AButtonNotInteractableEndsTheRun) {
  // A fresh player's level 2 is locked.
  GameRun run =
      Play(std::string(kToModes) +
               "11 press SelectModeButton 0\n13 press StartMission_FromLevelSelection 2\n",
           "", true);
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.out.find("demo.play:5: the button StartMission_FromLevelSelection 2 is not "
                         "interactable"),
            std::string::npos)
      << run.out;
}

TEST_F(PlayRunTest, QuitEndsTheRunAtOnce) {
  GameRun run = Play("3 quit\n3 press Nothing\n", "--seconds 100");
  EXPECT_EQ(run.status, 0);
}

TEST_F(PlayRunTest, ABadScriptIsRefusedBeforeTheGameStarts) {
  GameRun run = Play("1 texts\n2 fly away\n", "", true);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.out.find("demo.play:2: unknown verb 'fly'"), std::string::npos) << run.out;
  EXPECT_FALSE(fs::exists(dir / "data" / "GameSave01.dat")) << "the game started";
}

TEST_F(PlayRunTest, AnUnreadableScriptIsNamed) {
  GameRun run = RunGame("--headless --data-dir '" + (dir / "data").string() + "' --play '" +
                            (dir / "missing.play").string() + "'",
                        true);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.out.find("cannot read the play script"), std::string::npos) << run.out;
}

TEST_F(PlayRunTest, ShotWritesTheFrame) {
  fs::path shot = dir / "modes.png";
  GameRun run = Play(std::string(kToModes) + "10 shot " + shot.string() + "\n10.1 quit\n");
  ASSERT_EQ(run.status, 0);
  ASSERT_TRUE(fs::exists(shot));
  std::ifstream png(shot, std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(PlayRunTest, KeysAndClicksReachTheMenu) {
  // A click on the Play button (its centre), then Escape backs out of the rider's screen. The
  // daily reward opens by itself on a first run: closed first, it lets the click through.
  GameRun run = Play(
      "6.4 press CloseDailyRewardPanel\n6.5 click 640 430\n8 buttons\n8.5 key Escape tap\n"
      "10 buttons\n10 quit\n");
  ASSERT_EQ(run.status, 0);
  std::vector<nlohmann::json> lines = Lines(run.out);
  bool ridersAt8 = false, playAt10 = false;
  for (const nlohmann::json& b : lines) {
    ridersAt8 = ridersAt8 || (b["t"] == 8 && b["handler"] == "characterchange");
    playAt10 = playAt10 || (b["t"] == 10 && b["handler"] == "PlayButton");
  }
  EXPECT_TRUE(ridersAt8) << run.out;
  EXPECT_TRUE(playAt10) << run.out;
}

TEST_F(PlayRunTest, TheDemoDriverRidesTheRaceTheScriptStarts) {
  fs::path report = dir / "report.json";
  GameRun run =
      Play(std::string(kToModes) +
               "11 press SelectModeButton 0\n13 press StartMission_FromLevelSelection 1\n",
           "--autopilot --seconds 60 --report '" + report.string() + "'");
  ASSERT_EQ(run.status, 0);
  nlohmann::json races = nlohmann::json::parse(std::ifstream(report));
  ASSERT_TRUE(races.is_array());
  ASSERT_EQ(races.size(), 1u) << races.dump();
  EXPECT_EQ(races[0]["mode"], 0);
  EXPECT_EQ(races[0]["level"], 1);
  EXPECT_EQ(races[0]["outcome"], "finished");
}

TEST_F(PlayRunTest, TheRaceHudsButtonsAreFoundByTheirHandlers) {
  // Into Simple level 1, pause, look at the pause panel, resume.
  GameRun run = Play(std::string(kToModes) +
                     "11 press SelectModeButton 0\n13 press StartMission_FromLevelSelection 1\n"
                     "26 press PauseButton\n27 buttons\n28 press ResumeButton\n29 buttons\n"
                     "29 quit\n");
  ASSERT_EQ(run.status, 0) << run.out;
  std::set<std::string> paused, resumed;
  for (const nlohmann::json& b : Lines(run.out)) {
    if (!b["interactable"].get<bool>()) continue;
    (b["t"].get<double>() < 28 ? paused : resumed).insert(b["handler"].get<std::string>());
  }
  for (const char* h : {"ResumeButton", "RestartButton", "GoToMainMenuButton"}) {
    EXPECT_TRUE(paused.count(h)) << h;
    EXPECT_FALSE(resumed.count(h)) << h;
  }
  EXPECT_TRUE(resumed.count("PauseButton"));
}

TEST_F(PlayRunTest, WithoutRacesTheReportIsAnEmptyList) {
  GameRun run = Play("2 quit\n", "--report -");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(nlohmann::json::parse(run.out), nlohmann::json::array());
}

// The demo driver's long session: race after race in the game's own order.
TEST(CampaignRunTest, GoesFromLevelToLevelWithTheBonusBetween) {
  TestFolder dir;
  GameRun run = RunGame("--headless --seed 1 --data-dir '" + dir.Path().string() +
                        "' --autopilot --campaign --seconds 400 --report -");
  ASSERT_EQ(run.status, 0);
  nlohmann::json races = nlohmann::json::parse(run.out);
  ASSERT_GE(races.size(), 7u) << races.dump();
  // Simple 1 to 5, each finished, then the bonus level, then Simple 6.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(races[size_t(i)]["mode"], 0);
    EXPECT_EQ(races[size_t(i)]["level"], i + 1);
    EXPECT_EQ(races[size_t(i)]["bonus"], false);
    EXPECT_EQ(races[size_t(i)]["outcome"], "finished");
  }
  EXPECT_EQ(races[5]["bonus"], true);
  EXPECT_EQ(races[6]["bonus"], false);
  EXPECT_EQ(races[6]["level"], 6);
  // Only the last race may be cut short by the session's end.
  for (size_t i = 0; i + 1 < races.size(); ++i) EXPECT_NE(races[i]["outcome"], "timeout");
}

}  // namespace
