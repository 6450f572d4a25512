#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CaseNames.h"
#include "data/SaveFixture.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Text.h"
#include "race/UIController.h"
#include "rewards/AdsTestScene.h"
#include "rewards/RewardTimer.h"

namespace {

using engine::AdFillMode;
using engine::AdOverlay;
using engine::GameObject;
using Type = RewardedAdsManager::RewardedVideoType;

// The result screen's timed reward over the offline ad service, the race HUD's no-video panel
// and the doubled-coins button it stands in for.
class RewardTimerTest : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    store.inLoading = true;  // the coins change in the catalogue; no save file here
    eco.userstats.SetUser_Coins(1000);
  }
  void TearDown() override {
    AdOverlay::Reset();
    scene.reset();
    SaveFixture::TearDown();
  }

  void Open(AdFillMode fill) {
    scene = std::make_unique<AdsTestScene>(fill);
    engine::World& w = scene->world;
    {
      engine::World::BuildScope build(w);
      GameObject* hud = w.CreateObject("HUD");
      ui = hud->AddComponent<UIController>();
      ui->rewardedVideoNotAvailablePanel = Hidden("NoVideo");
      coins2x = w.CreateObject("Coins2x");
      timer = w.CreateObject("RewardTimer")->AddComponent<RewardTimer>();
      timer->rewardPopup = Hidden("Popup");
      timer->congrtasPanel = Hidden("Congrats");
      timer->coinsText = TextOn("Coins");
      timer->coinsMultiplyerText = TextOn("Multiplier");
      timer->timerText = TextOn("Timer");
      timer->congratsText = TextOn("CongratsText");
      timer->standsInFor = coins2x;
      timer->coinsMultipliyer = 5;  // authored; levels 1 to 30 set their own
    }
    scene->Settle();
  }

  GameObject* Hidden(const char* name) {
    GameObject* o = scene->world.CreateObject(name);
    o->SetActive(false);
    return o;
  }
  engine::Text* TextOn(const char* name) {
    return scene->world.CreateObject(name)->AddComponent<engine::Text>();
  }
  int Coins() const { return eco.userstats.User_Coins(); }
  bool PopupShown() const { return timer->rewardPopup->activeSelf(); }

  std::unique_ptr<AdsTestScene> scene;
  UIController* ui = nullptr;
  RewardTimer* timer = nullptr;
  GameObject* coins2x = nullptr;
};

struct MultiplierCase {
  std::string name;
  float coins;
  int level;
  const char* multiplierText;
  const char* coinsText;
  int paid;
};

void PrintTo(const MultiplierCase& c, std::ostream* os) {
  *os << c.name;
}

class RewardTimerMultiplierTest : public RewardTimerTest,
                                  public ::testing::WithParamInterface<MultiplierCase> {};

TEST_P(RewardTimerMultiplierTest, AWatchedVideoPaysTheLevelsMultiplierOnce) {
  const MultiplierCase& c = GetParam();
  Open(AdFillMode::Fill);
  int totalFrom = -1, totalTo = -1;
  timer->onPaid = [&](int from, int to) {
    totalFrom = from;
    totalTo = to;
  };
  timer->EnableRewardPopup(c.coins, c.level);
  EXPECT_TRUE(PopupShown());
  EXPECT_FALSE(coins2x->activeSelf()) << "the same coins are not offered twice at once";
  EXPECT_EQ(timer->coinsMultiplyerText->text, c.multiplierText);
  EXPECT_EQ(timer->coinsText->text, c.coinsText);

  scene->Run(1);
  timer->ShowReward();
  ASSERT_TRUE(AdOverlay::IsShowing());
  EXPECT_EQ(scene->dispatcher->rewardedVideoType, Type::RewardComplete);
  scene->WatchFor(AdOverlay::kRewardAfterSeconds + 1);  // the countdown would have run out
  EXPECT_EQ(Coins(), 1000 + c.paid);
  EXPECT_EQ(totalFrom, int(c.coins));
  EXPECT_EQ(totalTo, int(c.coins) + c.paid) << "the result's total counts on to it";
  EXPECT_EQ(timer->offer(), RewardTimer::Offer::Paid);
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(timer->congrtasPanel->activeSelf());
  EXPECT_EQ(timer->congratsText->text,
            "You just got " +
                std::string(c.coinsText).substr(0, std::string(c.coinsText).find('\n')) + " Coins");
  scene->Run(6);
  EXPECT_EQ(timer->offer(), RewardTimer::Offer::Paid);
  EXPECT_FALSE(coins2x->activeSelf()) << "paid: the doubled-coins video is not offered after it";

  // A second completion, and a second offer for the same result, pay nothing.
  scene->dispatcher->rewardedVideoType = Type::RewardComplete;
  scene->dispatcher->RewardGiven();
  timer->EnableRewardPopup(c.coins, c.level);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(Coins(), 1000 + c.paid);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RewardTimerMultiplierTest,
    ::testing::Values(MultiplierCase{"Level15Pays200MoreFor100", 100, 15, "X3", "300\nCOINS", 200},
                      MultiplierCase{"Level1Doubles", 100, 1, "X2", "200\nCOINS", 100},
                      MultiplierCase{"Level10Doubles", 55, 10, "X2", "110\nCOINS", 55},
                      MultiplierCase{"Level11Triples", 40, 11, "X3", "120\nCOINS", 80},
                      MultiplierCase{"Level21Quadruples", 100, 21, "X4", "400\nCOINS", 300},
                      MultiplierCase{"Level30Quadruples", 250, 30, "X4", "1000\nCOINS", 750},
                      MultiplierCase{"Level31KeepsTheAuthoredOne", 10, 31, "X5", "50\nCOINS", 40}),
    RowName());

TEST_F(RewardTimerTest, NoCoinsOpenNoOffer) {
  Open(AdFillMode::Fill);
  timer->EnableRewardPopup(0, 15);
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(coins2x->activeSelf());
  EXPECT_EQ(timer->offer(), RewardTimer::Offer::None);
}

TEST_F(RewardTimerTest, TheCountdownRunsOutAndTheOfferPaysNothingAfterIt) {
  Open(AdFillMode::Fill);
  timer->EnableRewardPopup(100, 15);
  EXPECT_EQ(timer->timerText->text, "5");
  scene->Run(2.05);
  EXPECT_EQ(timer->timerText->text, "3");
  EXPECT_TRUE(PopupShown());
  scene->Run(3);
  EXPECT_EQ(timer->timerText->text, "0");
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(timer->offer(), RewardTimer::Offer::Ended);
  EXPECT_TRUE(coins2x->activeSelf()) << "the doubled-coins button is back";

  timer->ShowReward();  // a press that came too late
  EXPECT_FALSE(AdOverlay::IsShowing());
  scene->dispatcher->rewardedVideoType = Type::RewardComplete;  // a stray completion
  scene->dispatcher->RewardGiven();
  EXPECT_EQ(Coins(), 1000);
  EXPECT_FALSE(timer->congrtasPanel->activeSelf());
}

TEST_F(RewardTimerTest, WithoutVideosTheNoVideoPanelShowsAndNothingIsPaid) {
  Open(AdFillMode::None);
  timer->EnableRewardPopup(100, 15);
  timer->ShowReward();
  EXPECT_TRUE(ui->rewardedVideoNotAvailablePanel->activeSelf());
  EXPECT_FALSE(AdOverlay::IsShowing());
  EXPECT_EQ(scene->dispatcher->rewardedVideoType, Type::None) << "nothing left pending";
  scene->Run(6);
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(timer->offer(), RewardTimer::Offer::Ended);
}

TEST_F(RewardTimerTest, AVideoClosedBeforeItsRewardEndsTheOfferUnpaid) {
  Open(AdFillMode::Fill);
  timer->EnableRewardPopup(100, 15);
  timer->ShowReward();
  scene->WatchFor(1);  // closed early: skipped
  scene->Run(0.1);
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(timer->offer(), RewardTimer::Offer::Ended);
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(coins2x->activeSelf());
}

TEST_F(RewardTimerTest, TheCloseButtonEndsTheOffer) {
  Open(AdFillMode::Fill);
  timer->EnableRewardPopup(100, 15);
  timer->ClosePopup();
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(coins2x->activeSelf());
  timer->ShowReward();
  EXPECT_FALSE(AdOverlay::IsShowing());
}

TEST_F(RewardTimerTest, CoinsDoubledAnotherWayWithdrawTheOfferForGood) {
  Open(AdFillMode::Fill);
  timer->EnableRewardPopup(100, 15);
  coins2x->SetActive(false);  // what the doubled-coins payout does
  timer->Withdraw();
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(coins2x->activeSelf()) << "not offered again";
  scene->Run(6);
  EXPECT_FALSE(coins2x->activeSelf());
  EXPECT_EQ(Coins(), 1000);
}

}  // namespace
