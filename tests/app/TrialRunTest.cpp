// Trial rides from the menu to the race and back, in headless runs of the game driven by play
// scripts, the demo driver riding the race.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "CaseNames.h"
#include "FileText.h"
#include "RunGame.h"
#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

// What the garage shows of the player's own choice: the rider's name card, the vehicle on show
// and its button, as the `texts` steps print them.
std::set<std::string> GarageTexts(const std::string& out) {
  std::set<std::string> shown;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    // Log lines come between them.
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!j.is_object() || !j.contains("object")) continue;
    const std::string object = j["object"];
    for (const char* part : {"/Rider Name/", "/itemsContainer/", " Selected/", "Equip "}) {
      if (object.find(part) != std::string::npos)
        shown.insert(object + " = " + j["text"].get<std::string>());
    }
  }
  return shown;
}

// The menu again once the trial has ended: the rider's screen, then the vehicle's.
constexpr const char* kGarageAgain =
    "98 press PlayButton\n"
    "99.5 texts\n"
    "99.6 press equipCharacterItembuttonclicked\n"
    "103.5 texts\n"
    "103.6 quit\n";

struct TrialRide {
  const char* name;
  const char* script;             // from the menu to the race, with the trial
  int level, vehicle, character;  // what the race rides
  int races;
};

// Every ad fills, so each rider equip and mode button brings a two-second interstitial: the
// steps leave room for them.
const TrialRide kRides[] = {
    {"locked vehicle",
     "6.5 press PlayButton\n"
     "7.5 press equipCharacterItembuttonclicked\n"
     "11 press NextItem\n"
     "12 press PlayTrial\n"
     "19 press SelectModeButton 0\n"
     "23 press StartMission_FromLevelSelection 1\n",
     1, 1, 0, 1},
    {"locked rider",
     "6.5 press PlayButton\n"
     "7.5 press characterchange 3\n"
     "8.5 press PlayTrial\n"
     "17 press EquipVehicleItemButtonClicked\n"
     "20 press SelectModeButton 0\n"
     "24 press StartMission_FromLevelSelection 1\n",
     1, 0, 2, 1},
    {"locked level",
     "6.5 press PlayButton\n"
     "7.5 press equipCharacterItembuttonclicked\n"
     "11 press EquipVehicleItemButtonClicked\n"
     "14 press SelectModeButton 0\n"
     "18 press PlayTrial 3\n",
     3, 0, 0, 1},
    {"locked vehicle restarted from the pause menu",
     "6.5 press PlayButton\n"
     "7.5 press equipCharacterItembuttonclicked\n"
     "11 press NextItem\n"
     "12 press PlayTrial\n"
     "19 press SelectModeButton 0\n"
     "23 press StartMission_FromLevelSelection 1\n"
     "36 press PauseButton\n"
     "37 press RestartButton\n",
     1, 1, 0, 2},
};

// Each case on a folder of its own, holding one data folder per run.
class TrialRuns : public ::testing::Test {
 protected:
  // Runs `script` on the data folder `data` (under this test's folder).
  GameRun Play(const std::string& data, const std::string& script, const std::string& more) {
    std::ofstream(dir / (data + ".play")) << script;
    return RunGame("--headless --seed 1 --data-dir '" + (dir / data).string() + "' --play '" +
                       (dir / (data + ".play")).string() + "' " + more,
                   true);
  }
  nlohmann::json Settings(const std::string& data) const {
    return nlohmann::json::parse(std::ifstream(dir / data / "settings.json"));
  }

  TestFolder folder;
  const fs::path dir = folder.Path();
};

class TrialRunTest : public TrialRuns, public ::testing::WithParamInterface<TrialRide> {};

// The race rides the trial's vehicle, rider or level (a restart too), its end leads back to the
// menu, and afterwards the save file is as a fresh install's, no trial key is left, nothing is
// unlocked and the garage shows the player's own vehicle and rider.
TEST_P(TrialRunTest, ATrialRideUsesTheTrialAndLeavesNothingBehind) {
  const TrialRide& ride = GetParam();
  // A fresh install that only looks into the garage: what the player owns, untouched.
  GameRun fresh =
      Play("fresh",
           "6.5 press PlayButton\n7.5 texts\n7.6 press equipCharacterItembuttonclicked\n"
           "11.5 texts\n11.6 quit\n",
           "--ads fill");
  ASSERT_EQ(fresh.status, 0) << fresh.out;

  const fs::path report = dir / "report.json";
  GameRun run = Play("trial", std::string(ride.script) + "90 press TrialOver\n" + kGarageAgain,
                     "--ads fill --autopilot --seconds 120 --report '" + report.string() + "'");
  ASSERT_EQ(run.status, 0) << run.out;

  const nlohmann::json races = nlohmann::json::parse(std::ifstream(report));
  ASSERT_EQ(races.size(), size_t(ride.races)) << races.dump();
  for (const nlohmann::json& race : races) {
    EXPECT_EQ(race["mode"], 0);
    EXPECT_EQ(race["level"], ride.level);
    EXPECT_EQ(race["vehicle"], ride.vehicle);
    EXPECT_EQ(race["character"], ride.character);
    EXPECT_EQ(race["coinBalance"], 0);
    EXPECT_EQ(race["stars"], 0);
  }
  EXPECT_NE(FileText(dir / "trial" / "ridgeflip.log").find("Displayed rewarded ad"),
            std::string::npos)
      << "the trial came with a video";

  EXPECT_EQ(FileText(dir / "trial" / "GameSave01.dat"), FileText(dir / "fresh" / "GameSave01.dat"))
      << "the trial left something in the save file";
  const nlohmann::json settings = Settings("trial");
  for (const char* key : {"TrialCharacter", "TrialVehicle", "TrialLevel"}) {
    EXPECT_FALSE(settings.contains(key)) << key << " is left: " << settings.dump();
  }
  EXPECT_EQ(settings.value("LevelsUnlocked", 1), 1);
  EXPECT_EQ(settings.value("ChallangeUnlocked", 1), 1);
  const std::set<std::string> own = GarageTexts(fresh.out);
  ASSERT_FALSE(own.empty()) << fresh.out;
  EXPECT_EQ(GarageTexts(run.out), own) << "the garage shows another vehicle or rider";
}

INSTANTIATE_TEST_SUITE_P(Rides, TrialRunTest, ::testing::ValuesIn(kRides), RowName());

struct NoVideo {
  const char* name;
  const char* script;  // up to the trial button's press, at 20 s
};

const NoVideo kNoVideos[] = {
    {"locked vehicle",
     "6.5 press PlayButton\n7.5 press equipCharacterItembuttonclicked\n11 press NextItem\n"
     "20 press PlayTrial\n"},
    {"locked rider", "6.5 press PlayButton\n7.5 press characterchange 3\n20 press PlayTrial\n"},
    {"locked level",
     "6.5 press PlayButton\n7.5 press equipCharacterItembuttonclicked\n"
     "11 press EquipVehicleItemButtonClicked\n14 press SelectModeButton 0\n20 press PlayTrial 3\n"},
};

class NoVideoTrialRunTest : public TrialRuns, public ::testing::WithParamInterface<NoVideo> {};

// Without videos a trial button says so, and no trial starts: no race, no trial key.
TEST_P(NoVideoTrialRunTest, NoTrialStartsAndThePanelSaysSo) {
  const NoVideo& row = GetParam();
  const fs::path report = dir / "report.json";
  GameRun run = Play("none", std::string(row.script) + "20.5 texts\n30 quit\n",
                     "--ads none --report '" + report.string() + "'");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("No video is ready right now."), std::string::npos) << run.out;
  EXPECT_EQ(nlohmann::json::parse(std::ifstream(report)), nlohmann::json::array())
      << "a race started";
  const nlohmann::json settings = Settings("none");
  for (const char* key : {"TrialCharacter", "TrialVehicle", "TrialLevel"}) {
    EXPECT_FALSE(settings.contains(key)) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, NoVideoTrialRunTest, ::testing::ValuesIn(kNoVideos), RowName());

}  // namespace
