#include <gtest/gtest.h>

#include "CaseNames.h"
#include "app/CommandLine.h"
#include "data/SaveFixture.h"
#include "data/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Slider.h"
#include "race/GameManager.h"
#include "race/UIController.h"
#include "scenes/FlatGroundScene.h"
#include "scenes/RaceScene.h"
#include "track/TrackContent.h"

using namespace engine;

namespace {

class GameManagerCreation : public SaveFixture {
 protected:
  void TearDown() override {
    GameManager::runVehicle = GameManager::runCharacter = -1;
    SaveFixture::TearDown();
  }
  GameManager* Create() { return world.CreateObject("GameManager")->AddComponent<GameManager>(); }
  World world;
};

struct Choice {
  const char* name;
  int storedLevel, storedVehicle, storedCharacter;  // -1: not stored
  int trialVehicle;                                 // -1: no trial
  int runVehicle;                                   // -1: none
  int level, vehicle, character;
};

void PrintTo(const Choice& c, std::ostream* os) {
  *os << c.name;
}

const Choice kChoices[] = {
    {"equipped", 1, 1, 0, -1, -1, 1, 1, 0},
    {"level outside the list", 7, 0, 0, -1, -1, 1, 0, 0},
    {"vehicle outside the list", 1, 5, 1, -1, -1, 1, 0, 1},
    {"negative rider", 1, 0, -3, -1, -1, 1, 0, 0},
    {"trial vehicle wins over the equipped one", 1, 0, 0, 1, -1, 1, 1, 0},
    {"a run-only choice wins over both", 1, 0, 0, 0, 1, 1, 1, 0},
};

class GameManagerChoices : public GameManagerCreation,
                           public ::testing::WithParamInterface<Choice> {};

TEST_P(GameManagerChoices, ReadTheChoiceAndReplaceStoredValuesOutsideTheLists) {
  const Choice& c = GetParam();
  Settings::Set(SettingsKeys::CurrentLevel, c.storedLevel);
  eco.userstats.SetUser_Current_Vehicle(c.storedVehicle);
  eco.userstats.SetUser_Current_Character(c.storedCharacter);
  if (c.trialVehicle >= 0) Settings::Set(SettingsKeys::TrialVehicle, c.trialVehicle);
  GameManager::runVehicle = c.runVehicle;
  GameManager* gm = Create();
  EXPECT_EQ(gm->currentLevel, c.level) << c.name;
  EXPECT_EQ(gm->currentVehicle, c.vehicle) << c.name;
  EXPECT_EQ(gm->currentCharacter, c.character) << c.name;
  EXPECT_EQ(GameManager::instance, gm);
  EXPECT_EQ(eco.userstats.User_Current_Vehicle(), c.storedVehicle) << "the save keeps its choice";
}

INSTANTIATE_TEST_SUITE_P(Choices, GameManagerChoices, ::testing::ValuesIn(kChoices), RowName());

TEST_F(GameManagerCreation, TheRaceClockStandsStillOnTutorialAndBonusLevels) {
  eco.level_details[0].isTutorial = true;
  GameManager* gm = Create();
  gm->currentLevel = 1;
  EXPECT_FALSE(gm->RaceClockRuns());
  eco.level_details[0].isTutorial = false;
  EXPECT_TRUE(gm->RaceClockRuns());
  gm->levelModes = LevelType::BonusLevel;
  EXPECT_FALSE(gm->RaceClockRuns());
}

TEST_F(GameManagerCreation, TheCameraAngleStaysWithinItsFifteenStates) {
  GameManager* gm = Create();
  auto lastState = [] { return Log::Recorded().empty() ? "" : Log::Recorded().back(); };
  Log::ClearRecorded();
  for (int i = 0; i < 20; ++i) gm->InCreaseVideoCameraAngle();
  EXPECT_EQ(lastState(), "vid 14");
  gm->DeCreaseVideoCameraAngle();
  EXPECT_EQ(lastState(), "vid 13");
  for (int i = 0; i < 20; ++i) gm->DeCreaseVideoCameraAngle();
  EXPECT_EQ(lastState(), "vid 0");
  gm->InCreaseVideoCameraAngle();
  EXPECT_EQ(lastState(), "vid 1");
}

struct RaceOption {
  std::vector<std::string> args;
  bool ok;
};

TEST(RaceCommandLine, ModeLevelAndRunOnlyChoicesAreRangeChecked) {
  const RaceOption cases[] = {
      {{"--mode", "0", "--level", "3"}, true},
      {{"--mode", "2", "--level", "30", "--vehicle", "7", "--character", "0"}, true},
      {{"--mode", "0", "--bonus"}, true},
      {{"--mode", "3"}, false},
      {{"--mode", "0", "--level", "0"}, false},
      {{"--mode", "0", "--level", "31"}, false},
      {{"--mode", "0", "--vehicle", "-1"}, false},
      {{"--level", "3"}, false},
      {{"--mode", "1", "--info"}, false},
  };
  for (const RaceOption& c : cases) {
    CommandLineResult r = ParseCommandLine(c.args);
    EXPECT_EQ(r.error.empty(), c.ok) << c.args[0] << " " << c.args[1] << ": " << r.error;
  }
}

}  // namespace

namespace {

const std::filesystem::path kContent = std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content";

// The shown checkpoints are collected; markers go on the progress bar only once the HUD has it.
TEST(GameManagerCheckpoints, MarkersGoOnTheProgressBarOnlyWhenTheHudHasOne) {
  GameManager::runLevel = 2;
  RaceSceneContent content{LoadVehicleContent(kContent),
                           std::make_shared<TrackContent>(TrackContent::Load(kContent))};
  World world;
  BuildRaceScene(world, kSimpleRaceScene, content);
  for (int i = 0; i < 45; ++i) world.Frame();  // the generator asks half a second after building
  GameManager* gm = GameManager::instance;
  ASSERT_FALSE(gm->checkList.empty());
  EXPECT_GT(gm->trackDistance, 50);

  GameObject* bar = world.CreateObject("checkpointsProgressSliderVal");
  UIController::instance->checkpointsProgressSliderVal = bar;
  gm->checkpointSliderPrefab = {"Marker", [](GameObject& o) { o.AddComponent<Slider>(); }};
  size_t shown = gm->checkList.size();
  gm->checkList.clear();
  gm->enableCheckpoint();
  ASSERT_EQ(bar->transform().childCount(), int(shown));
  for (Transform* marker : bar->transform().children()) {
    float v = marker->gameObject().GetComponent<Slider>()->value();
    EXPECT_GT(v, 0);
    EXPECT_LE(v, 1.01f) << "the same scale as the progress bar";
  }
  GameManager::runLevel = -1;
}

}  // namespace
