#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "data/SettingsKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "race/HudFixture.h"
#include "race/starFxController.h"
#include "rewards/RewardedAdsManager.h"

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

// What each figure of the result screen shows, and what the finish and the doubled-coins video
// paid: they must agree.
struct Doubling {
  const char* name;
  int reward, coins, flips;  // level reward, coins picked up, front flips (200 each)
  float wait;  // seconds on the result screen before the video completes
};

std::string DoublingName(const ::testing::TestParamInfo<Doubling>& info) {
  return info.param.name;
}
void PrintTo(const Doubling& d, std::ostream* os) {
  *os << d.name;
}

const Doubling kDoublings[] = {
    {"AfterTheCountsEnd", 200, 12, 2, 5},
    {"WhileTheTotalStillCounts", 200, 3000, 0, 4.5f},
};

class DoubledCoins : public Result, public ::testing::WithParamInterface<Doubling> {
 protected:
  // The video completes: the dispatcher grants the pending doubled coins.
  void WatchTheVideo() {
    RewardedAdsManager::reward->rewardedVideoType = RewardedAdsManager::RewardedVideoType::Coins2x;
    RewardedAdsManager::reward->RewardGiven();
  }
};

TEST_P(DoubledCoins, TheFiguresAgreeWithWhatWasPaidAndItPaysOnce) {
  const Doubling& d = GetParam();
  eco.level_details[2].Reward_coins = d.reward;
  Open(kSimpleRaceScene, 3);
  ASSERT_NE(RewardedAdsManager::reward, nullptr);
  const int before = eco.userstats.User_Coins();
  race().gameplayCoinsCollected = d.coins;
  Motorcycle_Controller::score = 200 * d.flips;
  ui().frontflipScore = 200 * d.flips;
  race().LevelComplete(0);
  Seconds(d.wait);
  ASSERT_TRUE(ui().levelCompletePanel->activeSelf());
  const int finish = d.coins + d.reward + 200 * d.flips;
  ASSERT_EQ(eco.userstats.User_Coins() - before, finish);

  WatchTheVideo();
  Frames(2);
  for (int frame = 0; frame < 8 * 60; ++frame) {
    ASSERT_GE(std::stoi(ui().TotalCoinsText->text), finish) << "the total counts on, never back";
    Frames(1);
  }
  const int paid = eco.userstats.User_Coins() - before;
  EXPECT_EQ(paid, 2 * finish) << "the video pays the finish once more";
  EXPECT_EQ(ui().TotalCoinsText->text, std::to_string(paid)) << "the total is what was paid";
  EXPECT_EQ(ui().scoreText->text, std::to_string(d.reward)) << "the level reward is its share";
  EXPECT_EQ(ui().coinsCollectedText->text, std::to_string(d.coins));
  EXPECT_TRUE(ui().coinsDoubledObject->activeSelf());
  EXPECT_FALSE(ui().coins2xButton->gameObject()->activeSelf());

  WatchTheVideo();
  Seconds(1);
  EXPECT_EQ(eco.userstats.User_Coins() - before, paid) << "a second video pays nothing";
  EXPECT_EQ(ui().TotalCoinsText->text, std::to_string(paid));
}

INSTANTIATE_TEST_SUITE_P(Results, DoubledCoins, ::testing::ValuesIn(kDoublings), DoublingName);

TEST_F(Result, DoubledCoinsBeforeTheFinishPayNothing) {
  Open(kSimpleRaceScene, 3);
  const int before = eco.userstats.User_Coins();
  race().rewardedCoins = 500;
  race().GiveReward_Coins2x();
  EXPECT_EQ(eco.userstats.User_Coins(), before);
}

// Where the race clock never runs (tutorials, bonus levels) no clock shows, and the finish
// neither keeps nor announces a best time.
struct Clockless {
  const char* name;
  int level;
  bool bonus;
  bool clock;
};

std::string ClocklessName(const ::testing::TestParamInfo<Clockless>& info) {
  return info.param.name;
}
void PrintTo(const Clockless& c, std::ostream* os) {
  *os << c.name;
}

const Clockless kClockless[] = {
    {"TutorialLevel1", 1, false, false},
    {"TutorialLevel2", 2, false, false},
    {"BonusLevel", 4, true, false},
    {"Level3", 3, false, true},
};

class RaceClock : public Result, public ::testing::WithParamInterface<Clockless> {};

TEST_P(RaceClock, NoClockNoBestTime) {
  const Clockless& c = GetParam();
  eco.level_details[0].isTutorial = eco.level_details[1].isTutorial = true;
  if (c.bonus) GameManager::LevelsPlayed = 5;
  Open(c.bonus ? kBonusRaceScene : kSimpleRaceScene, c.level);
  Seconds(5);
  EXPECT_EQ(ui().gameplayTimerObject->activeInHierarchy(), c.clock) << "the HUD's clock";
  ui().PauseButton();
  EXPECT_EQ(ui().pauseGameplayTimeText->text == "\xe2\x80\x94", !c.clock) << "the pause screen";
  ui().ResumeButton();
  race().completeCamera->SetActive(true);
  race().LevelComplete(0);
  Seconds(5);
  ASSERT_TRUE(ui().levelCompletePanel->activeSelf());
  EXPECT_EQ(ui().finalTimeText->text == "\xe2\x80\x94", !c.clock) << ui().finalTimeText->text;
  EXPECT_EQ(ui().newRecordObject->activeSelf(), c.clock) << "NEW BEST TIME!";
  int shownBadgeTexts = 0;  // the badge's face and its shadow
  for (const Text* t : world->FindObjectsOfType<Text>()) {
    shownBadgeTexts += t->gameObject()->activeInHierarchy() && t->text == "NEW BEST TIME!";
  }
  EXPECT_EQ(shownBadgeTexts, c.clock ? 2 : 0) << "no shadow of the badge stays behind";
  if (c.bonus) return;  // a bonus level has no record
  const LevelProgress& record = eco.level_details[size_t(c.level - 1)];
  EXPECT_TRUE(record.Completed());
  EXPECT_EQ(record.Best_time() > 0, c.clock) << "no best time is kept without a clock";
}

INSTANTIATE_TEST_SUITE_P(Levels, RaceClock, ::testing::ValuesIn(kClockless), ClocklessName);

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
