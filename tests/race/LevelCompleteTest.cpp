#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/SaveFixture.h"
#include "data/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "race/GameManager.h"
#include "vehicle/Motorcycle_Controller.h"

using namespace engine;

namespace {

class LevelComplete : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    eco = Catalogue(2, 2, 30);
    for (auto& l : eco.level_details) l.Reward_coins = 200;
    GameManager::LevelsPlayed = 0;
    GameManager::NumberOfRevivals = 0;
    Motorcycle_Controller::score = 0;
  }
  void TearDown() override {
    GameManager::NumberOfRevivals = 0;
    Motorcycle_Controller::score = 0;
    Time::SetTimeScale(1);
    SaveFixture::TearDown();
  }
  // A finish of `level` in `mode` after `revivals` revive offers.
  GameManager* Finish(LevelType mode, int level, int revivals, int coins, int stunts,
                      float time = 50) {
    GameManager::NumberOfRevivals = revivals;
    Motorcycle_Controller::score = stunts;
    GameManager* gm = world.CreateObject("GameManager")->AddComponent<GameManager>();
    gm->levelModes = mode;
    gm->currentLevel = level;
    gm->gameplayCoinsCollected = coins;
    gm->gameplayTimer = time;
    gm->LevelComplete(3);
    return gm;
  }
  World world;
};

TEST_F(LevelComplete, TheWorkedExamplePays612ThenNothingThenOnlyTheNewStars) {
  int before = eco.userstats.User_Coins();
  GameManager* first = Finish(LevelType::Simple, 1, 1, 12, 400);
  EXPECT_EQ(first->rewardedStars, 3);
  EXPECT_EQ(first->timeCompleteCoins, 200);
  EXPECT_EQ(first->rewardedCoins, 612);
  EXPECT_TRUE(first->showBestTimeNewRecord) << "a first completion is always a record";
  EXPECT_EQ(eco.userstats.User_Coins(), before + 612);

  GameManager* replay = Finish(LevelType::Simple, 1, 3, 0, 0);
  EXPECT_EQ(replay->rewardedStars, 1);
  EXPECT_EQ(replay->rewardedCoins, 0);
  EXPECT_EQ(replay->timeCompleteCoins, 0);

  eco.level_details[1].SetCompleted(true);
  eco.level_details[1].SetMost_Stars(2);
  eco.level_details[1].SetBest_time(40);
  GameManager* better = Finish(LevelType::Simple, 2, 0, 5, 200);
  EXPECT_EQ(better->rewardedCoins, 5 + 66 + 200) << "200 - 133.33 truncates to 66";
  EXPECT_EQ(eco.level_details[1].Most_Stars(), 3);
}

TEST_F(LevelComplete, StarsFollowTheReviveOffers) {
  const int stars[] = {3, 3, 2, 1, 1, 1};
  for (int revivals = 0; revivals < 6; ++revivals)
    EXPECT_EQ(GameManager::StarsFor(revivals), stars[revivals]) << revivals;
}

TEST_F(LevelComplete, BestTimeOnlyWhenStrictlyLower) {
  eco.level_details[0].SetCompleted(true);
  eco.level_details[0].SetBest_time(40);
  eco.level_details[0].SetMost_Stars(3);
  EXPECT_FALSE(Finish(LevelType::Simple, 1, 0, 0, 0, 40)->showBestTimeNewRecord);
  EXPECT_FLOAT_EQ(eco.level_details[0].Best_time(), 40);
  EXPECT_TRUE(Finish(LevelType::Simple, 1, 0, 0, 0, 39.5f)->showBestTimeNewRecord);
  EXPECT_FLOAT_EQ(eco.level_details[0].Best_time(), 39.5f);
}

TEST_F(LevelComplete, UnlockNeverPastThirtyNorByReplaying) {
  struct Case {
    LevelType mode;
    IntKey key;
    int unlocked, level, after;
  };
  const Case cases[] = {
      {LevelType::Simple, SettingsKeys::LevelsUnlocked, 3, 3, 4},
      {LevelType::Simple, SettingsKeys::LevelsUnlocked, 9, 5, 9},
      {LevelType::Simple, SettingsKeys::LevelsUnlocked, 30, 30, 30},
      {LevelType::Challange, SettingsKeys::ChallangeUnlocked, 29, 29, 30},
      {LevelType::Multiplayer, SettingsKeys::MultiplayerUnlocked, 1, 1, 2},
  };
  for (const Case& c : cases) {
    Settings::Set(c.key, c.unlocked);
    Finish(c.mode, c.level, 0, 0, 0);
    EXPECT_EQ(Settings::Get(c.key), c.after) << c.key.name << " level " << c.level;
  }
}

TEST_F(LevelComplete, EveryChallengePaysAThousandAndMultiplayerReplaysATenthOfTheStunts) {
  eco.level_detailsChallange[4].Reward_coins = 50;
  EXPECT_EQ(Finish(LevelType::Challange, 5, 0, 0, 0)->rewardedCoins, 1000);
  eco.level_detailsMultiplayer[0].SetCompleted(true);
  eco.level_detailsMultiplayer[0].SetMost_Stars(3);
  EXPECT_EQ(Finish(LevelType::Multiplayer, 1, 0, 4, 400)->rewardedCoins, 4 + 40);
}

TEST_F(LevelComplete, ASecondFinishAndABonusLevel) {
  int before = eco.userstats.User_Coins();
  GameManager* gm = Finish(LevelType::BonusLevel, 1, 2, 3, 200);
  EXPECT_EQ(gm->rewardedCoins, 1000 + 3 + 200);
  EXPECT_EQ(gm->rewardedStars, 2);
  gm->LevelComplete(3);
  EXPECT_EQ(eco.userstats.User_Coins(), before + 1203) << "the second finish is ignored";
  EXPECT_FALSE(eco.level_details[0].Completed()) << "a bonus level has no record";
}

// A first completion pays the share of the level reward its stars earn: a third per star,
// truncated.
struct FirstFinish {
  const char* name;
  int revivals, stars, share;
};

std::string FirstFinishName(const ::testing::TestParamInfo<FirstFinish>& info) {
  return info.param.name;
}
void PrintTo(const FirstFinish& f, std::ostream* os) {
  *os << f.name;
}

const FirstFinish kFirstFinishes[] = {
    {"NoReviveThreeStars", 0, 3, 200},
    {"TwoRevivesTwoStars", 2, 2, 133},
    {"ThreeRevivesOneStar", 3, 1, 66},
    {"FiveRevivesOneStar", 5, 1, 66},
};

class FirstCompletion : public LevelComplete, public ::testing::WithParamInterface<FirstFinish> {};

TEST_P(FirstCompletion, PaysTheShareOfTheStarsEarned) {
  const FirstFinish& f = GetParam();
  const int before = eco.userstats.User_Coins();
  GameManager* gm = Finish(LevelType::Simple, 4, f.revivals, 7, 400);
  EXPECT_EQ(gm->rewardedStars, f.stars);
  EXPECT_EQ(gm->timeCompleteCoins, f.share);
  EXPECT_EQ(gm->rewardedCoins, 7 + f.share + 400);
  EXPECT_EQ(eco.userstats.User_Coins() - before, 7 + f.share + 400);
  EXPECT_EQ(eco.level_details[3].Most_Stars(), f.stars);
}

INSTANTIATE_TEST_SUITE_P(Stars, FirstCompletion, ::testing::ValuesIn(kFirstFinishes),
                         FirstFinishName);

}  // namespace
