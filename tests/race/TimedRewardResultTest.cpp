#include <gtest/gtest.h>

#include <string>

#include "CaseNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "race/HudFixture.h"
#include "rewards/RewardTimer.h"

namespace {

// When the result screen offers the timed reward: once the stars have shown, for the coins the
// finish paid, in place of the doubled-coins button while it counts.
class TimedRewardResult : public HudFixture {
 protected:
  void Finish() {
    race().completeCamera->SetActive(true);
    race().LevelComplete(0);
    Frames(2);
    ASSERT_TRUE(ui().levelCompletePanel->activeSelf());
  }
  bool Offered() const {
    return RewardTimer::instance && RewardTimer::instance->rewardPopup->activeSelf();
  }
  bool Coins2xShown() { return ui().coins2xButton->gameObject()->activeSelf(); }
};

TEST_F(TimedRewardResult, OpensAfterTheStarsInPlaceOfTheDoubledCoins) {
  Open(kSimpleRaceScene, 3);
  Finish();
  Seconds(3.5f);
  EXPECT_FALSE(Offered()) << "not while the stars show";
  EXPECT_TRUE(Coins2xShown());
  Seconds(1);
  ASSERT_TRUE(Offered());
  EXPECT_FALSE(Coins2xShown());
  EXPECT_EQ(RewardTimer::instance->coinsMultiplyerText->text, "X2");
  EXPECT_EQ(RewardTimer::instance->coinsText->text,
            std::to_string(2 * race().rewardedCoins) + "\nCOINS");
  Seconds(5.5f);
  EXPECT_FALSE(Offered());
  EXPECT_TRUE(Coins2xShown()) << "the offer ran out: the doubled coins are there again";
}

struct NoOffer {
  std::string name;
  bool bonus;
  bool doubled;
};

void PrintTo(const NoOffer& c, std::ostream* os) {
  *os << c.name;
}

class TimedRewardNotOffered : public TimedRewardResult,
                              public ::testing::WithParamInterface<NoOffer> {};

TEST_P(TimedRewardNotOffered, TheResultKeepsItsDoubledCoinsAlone) {
  const NoOffer& c = GetParam();
  if (c.bonus) GameManager::LevelsPlayed = 5;
  Open(c.bonus ? kBonusRaceScene : kSimpleRaceScene, c.bonus ? 4 : 3);
  Finish();
  race().coinsDoubled = c.doubled;
  Seconds(5);
  EXPECT_FALSE(Offered());
  EXPECT_NE(RewardTimer::instance, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Finishes, TimedRewardNotOffered,
                         ::testing::Values(NoOffer{"BonusLevel", true, false},
                                           NoOffer{"CoinsAlreadyDoubled", false, true}),
                         RowName());

}  // namespace
