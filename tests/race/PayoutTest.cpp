#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>

#include "data/SaveFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "race/GameManager.h"
#include "race/PlayerScript.h"
#include "vehicle/Motorcycle_Controller.h"

using namespace engine;

namespace {

// Every way a race pays coins, onto a balance loaded from a save file.
class Payout : public SaveFixture {
 public:
  void SetUp() override {
    SaveFixture::SetUp();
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
  // Loads a save file whose coins and first Simple level's stars are these.
  void LoadSave(const std::string& coins, const std::string& level) {
    store.Load();
    std::string text = Replace(SaveText(), "<Coins value=\"0\"", "<Coins value=\"" + coins + "\"");
    WriteSave(Replace(text, "<Level id=\"1\" completed=\"False\" highScore=\"0\" mostStars=\"0\"",
                      level));
    eco = Catalogue(2, 2, 1);
    eco.level_details[0].Reward_coins = 200;
    store.Load();
  }
  GameManager* Race(LevelType mode, int coins, int stunts) {
    Motorcycle_Controller::score = stunts;
    GameManager* gm = world.CreateObject("GameManager")->AddComponent<GameManager>();
    gm->levelModes = mode;
    gm->currentLevel = 1;
    gm->gameplayCoinsCollected = coins;
    gm->gameplayTimer = 50;
    return gm;
  }
  World world;
};

constexpr const char* kNotCompleted =
    "<Level id=\"1\" completed=\"False\" highScore=\"0\" mostStars=\"0\"";

struct PayoutCase {
  const char* name;
  const char* coins;  // stored balance
  const char* level;  // stored first level, up to its stars
  std::function<void(Payout&)> pay;
  int balance;  // after the payout
};

void PrintTo(const PayoutCase& c, std::ostream* os) {
  *os << c.name;
}

class PayoutTable : public Payout, public testing::WithParamInterface<PayoutCase> {};

TEST_P(PayoutTable, StopsAtTheMostABalanceHolds) {
  const PayoutCase& c = GetParam();
  LoadSave(c.coins, c.level);
  c.pay(*this);
  EXPECT_EQ(eco.userstats.User_Coins(), c.balance);
  eco = Catalogue(2, 2, 1);
  store.Load();
  EXPECT_EQ(eco.userstats.User_Coins(), c.balance) << "the file holds the balance";
}

const PayoutCase kPayouts[] = {
    {"AFinishOntoTheMost", "2147483647", kNotCompleted,
     [](Payout& p) { p.Race(LevelType::Simple, 12, 400)->LevelComplete(3); }, INT_MAX},
    {"AFinishUpToTheMost", "2147483035", kNotCompleted,
     [](Payout& p) { p.Race(LevelType::Simple, 12, 400)->LevelComplete(3); }, INT_MAX},
    {"ABonusFinishOntoTheMost", "2147483000", kNotCompleted,
     [](Payout& p) { p.Race(LevelType::BonusLevel, 3, 200)->LevelComplete(3); }, INT_MAX},
    {"DoubledCoinsOntoTheMost", "2147483035", kNotCompleted,
     [](Payout& p) {
       GameManager* gm = p.Race(LevelType::Simple, 12, 400);
       gm->LevelComplete(3);
       gm->GiveReward_Coins2x();
     },
     INT_MAX},
    {"ABonusFailureOntoTheMost", "2147483600", kNotCompleted,
     [](Payout& p) {
       p.Race(LevelType::BonusLevel, 7, 400);
       p.world.CreateObject("Player")->AddComponent<PlayerScript>()->RewardCoinsOnBonusFailed();
     },
     INT_MAX},
    // Stored stars below 0 would pay the share of more than three stars again.
    {"AReplayOfALevelStoredWithMinusFiveStars", "0",
     "<Level id=\"1\" completed=\"True\" highScore=\"0\" mostStars=\"-5\"",
     [](Payout& p) { p.Race(LevelType::Simple, 199, 1400)->LevelComplete(3); }, 199 + 200 + 1400},
    {"TheLeastIntStoredThenAFinish", "-2147483648", kNotCompleted,
     [](Payout& p) { p.Race(LevelType::Simple, 12, 400)->LevelComplete(3); }, 612},
};

INSTANTIATE_TEST_SUITE_P(Race, PayoutTable, testing::ValuesIn(kPayouts),
                         [](const testing::TestParamInfo<PayoutCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
