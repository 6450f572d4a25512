#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseNames.h"
#include "data/SettingsKeys.h"
#include "platform/ui/Text.h"
#include "race/HudFixture.h"
#include "race/starFxController.h"

using namespace engine;

namespace {

class Result : public HudFixture {};

struct Count {
  int start, end;
  std::vector<std::string> shown;  // the text after each frame, from the first
};

// By 10 a frame after one frame's wait; the last step lands exactly on the end.
const Count kCounts[] = {
    {0, 5, {"", "5"}},
    {0, 25, {"", "10", "20", "25"}},
    {40, 20, {"20"}},
    {30, 30, {"30"}},
};

TEST_F(Result, CountUpsStepByTenAFrame) {
  Open(kSimpleRaceScene, 3);
  for (const Count& c : kCounts) {
    Text* text = world->CreateObject("Count")->AddComponent<Text>();
    ui().LerpScoreText(c.start, c.end, text, "", "", false);
    std::vector<std::string> shown;
    for (size_t i = 0; i < c.shown.size(); ++i) {
      Frames(1);
      shown.push_back(text->text);
    }
    EXPECT_EQ(shown, c.shown) << c.start << " to " << c.end;
  }
}

TEST_F(Result, CountingToAThousandTakesAHundredSteps) {
  Open(kSimpleRaceScene, 3);
  Text* text = world->CreateObject("Count")->AddComponent<Text>();
  ui().LerpScoreText(0, 1000, text, "+", "", false);
  int changes = 0;
  std::string last;
  for (int i = 0; i < 200 && text->text != "+1000"; ++i) {
    Frames(1);
    if (text->text != last) ++changes;
    last = text->text;
  }
  EXPECT_EQ(text->text, "+1000");
  EXPECT_EQ(changes, 100);
}

// One burst per star, `delay` apart (0.05 a frame), then the effect ends.
TEST_F(Result, TheStarBurstShowsOneBurstPerStar) {
  Open(kSimpleRaceScene, 3);
  for (int ea = 0; ea <= 3; ++ea) {
    GameObject* o = world->CreateObject("StarFx");
    auto* fx = o->AddComponent<starFxController>();
    for (auto& burst : fx->starFX) burst = world->CreateObject("Burst", &o->transform());
    fx->delay = 0.2f;  // four frames
    fx->ea = ea;
    EXPECT_EQ(starFxController::myStarFxController, fx);
    Frames(30);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(fx->starFX[size_t(i)]->activeSelf(), i < ea) << ea << " stars, burst " << i;
    }
    EXPECT_TRUE(fx->isEnd) << ea;
    world->Destroy(o);
  }
}

TEST_F(Result, TheResultScreenShowsTheStarsAndOpensItsButtonsAfterFourSeconds) {
  Open(kSimpleRaceScene, 3);
  race().rewardedStars = 2;
  race().showBestTimeNewRecord = true;
  race().gameplayTimer = 75.456f;
  GameManager::NumberOfRevivals = 2;
  race().completeCamera->SetActive(true);  // the race controller's result sequence shows it
  Time::SetTimeScale(0);
  ui().OnLevelComplete();
  EXPECT_EQ(ui().finalTimeText->text, "01:15:456");
  EXPECT_TRUE(ui().levelCompletePanel->activeSelf());
  EXPECT_FALSE(ui().inGameUIPanel->activeSelf());
  Seconds(1.1f);
  EXPECT_TRUE(ui().stars[0]->activeSelf());
  EXPECT_TRUE(ui().stars[1]->activeSelf());
  EXPECT_FALSE(ui().stars[2]->activeSelf());
  ASSERT_NE(starFxController::myStarFxController, nullptr);
  EXPECT_EQ(starFxController::myStarFxController->ea, 2);
  EXPECT_TRUE(ui().buttonsBlock->activeSelf());
  Seconds(3);
  EXPECT_FALSE(ui().buttonsBlock->activeSelf());
  EXPECT_EQ(GameManager::NumberOfRevivals, 0);
  EXPECT_TRUE(ui().newRecordObject->activeSelf());
}

struct Next {
  const char* name;
  LevelType mode;
  int level;
  int showModeSelection;  // stored
  int storedLevel;        // "CurrentLevel" afterwards
  int scene;              // loaded
  bool modeSelection;
};

void PrintTo(const Next& c, std::ostream* os) {
  *os << c.name;
}

const Next kNexts[] = {
    {"a middle level", LevelType::Simple, 5, 0, 6, kSimpleRaceScene, false},
    {"level 30 the first time", LevelType::Simple, 30, 0, 1, 0, true},
    {"level 30 again", LevelType::Simple, 30, 1, 1, kSimpleRaceScene, false},
    {"challange level 30", LevelType::Challange, 30, 0, 1, 0, true},
    {"multiplayer level 29", LevelType::Multiplayer, 29, 0, 30, kChallengeRaceScene, false},
};

class NextLevel : public Result, public ::testing::WithParamInterface<Next> {};

TEST_P(NextLevel, StoresTheNextLevelAndLoadsItsScene) {
  const Next& n = GetParam();
  Open(n.mode == LevelType::Simple ? kSimpleRaceScene : kChallengeRaceScene, n.level, n.mode);
  Settings::Set(SettingsKeys::ShowModeSelection, n.showModeSelection);
  MainMenuController::showModeSelection = false;
  ui().LoadNextLevelButton();
  EXPECT_EQ(Settings::Get(SettingsKeys::CurrentLevel), n.storedLevel) << n.name;
  EXPECT_EQ(GameManager::LevelsPlayed, 1) << n.name;
  EXPECT_TRUE(ui().loading->activeSelf()) << n.name;
  Seconds(3.5f);
  ASSERT_EQ(loads.size(), 1u) << n.name;
  EXPECT_EQ(loads[0], n.scene) << n.name;
  EXPECT_EQ(MainMenuController::showModeSelection, n.modeSelection) << n.name;
  MainMenuController::showModeSelection = false;
}

INSTANTIATE_TEST_SUITE_P(Levels, NextLevel, ::testing::ValuesIn(kNexts), RowName());

TEST_F(Result, EveryThirdAdvanceLoadsTheBonusLevelWithBonusLoadThree) {
  Open(kSimpleRaceScene, 3);
  std::vector<int> scenes;
  for (int advance = 1; advance <= 3; ++advance) {
    race().BonusLoad = 3;
    ui().LoadNextLevelButton();
    Seconds(3.5f);
    ASSERT_EQ(loads.size(), 1u) << advance;
    scenes.push_back(loads[0]);
    loads.clear();
    Frames(5);
  }
  EXPECT_EQ(scenes, (std::vector<int>{kSimpleRaceScene, kSimpleRaceScene, kBonusRaceScene}));
}

struct AfterBonus {
  int modeType;
  int scene;
};

const char* const kModeNames[] = {"Simple", "Challange", "Multiplayer"};

void PrintTo(const AfterBonus& c, std::ostream* os) {
  *os << kModeNames[c.modeType] << ", on to scene " << c.scene;
}

// After the bonus level the next button returns to the mode's race scene; Multiplayer plays
// on in the bonus scene.
const AfterBonus kAfterBonus[] = {
    {0, kSimpleRaceScene}, {1, kChallengeRaceScene}, {2, kBonusRaceScene}};

class AfterBonusLevel : public Result, public ::testing::WithParamInterface<AfterBonus> {};

TEST_P(AfterBonusLevel, ReturnsToTheModesRaceScene) {
  Open(kSimpleRaceScene, 4);
  GameManager::LevelsPlayed = 5;
  world->scenes().LoadScene(kBonusRaceScene);
  Frames(30);
  loads.clear();
  ASSERT_EQ(race().levelModes, LevelType::BonusLevel);
  MainMenuController::modeType = GetParam().modeType;
  ui().LoadNextLevelButton();
  EXPECT_EQ(GameManager::LevelsPlayed, 0) << "a bonus level is no advance";
  EXPECT_EQ(Settings::Get(SettingsKeys::CurrentLevel), 1) << "nor does it store a level";
  Seconds(2.5f);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0], GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Modes, AfterBonusLevel, ::testing::ValuesIn(kAfterBonus),
                         [](const auto& info) { return kModeNames[info.param.modeType]; });

TEST_F(Result, AFailedChallengeShowsItsNoticeThenTheRestartPanel) {
  Open(kChallengeRaceScene, 3, LevelType::Challange);
  ui().StartCoroutine(ui().FailOnSuccesses());
  Frames(1);
  EXPECT_TRUE(ui().failedStuntPanelOnComplete->activeSelf());
  EXPECT_FALSE(ui().inGameUI_RestartLevelButton->activeSelf());
  Seconds(2.1f);
  EXPECT_FALSE(ui().failedStuntPanelOnComplete->activeSelf());
  EXPECT_TRUE(ui().inGameUI_RestartLevelButton->activeSelf());
  EXPECT_FALSE(race().ended) << "the race is not completed";
}

TEST_F(Result, TheRatingPromptRemembersAnAcceptance) {
  Open(kSimpleRaceScene, 3);
  ui().RateUsPanel->SetActive(true);
  ui().DenyRating();
  EXPECT_FALSE(ui().RateUsPanel->activeSelf());
  EXPECT_EQ(Settings::Get(SettingsKeys::RateUsClicked), 0);
  ui().RateUsPanel->SetActive(true);
  ui().AcceptToRate();
  EXPECT_FALSE(ui().RateUsPanel->activeSelf());
  EXPECT_EQ(Settings::Get(SettingsKeys::RateUsClicked), 1);
}

}  // namespace
