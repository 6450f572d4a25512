#include <gtest/gtest.h>

#include <cmath>

#include "CaseNames.h"
#include "data/SettingsKeys.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "race/BodyTrigger.h"
#include "race/FuelSystem.h"
#include "race/HudFixture.h"
#include "race/PlayerScript.h"
#include "rewards/RewardedAdsManager.h"

using namespace engine;

namespace {

// A race past its countdown, then a crash: the endings of the crash sequence.
class CrashEnding : public HudFixture {
 protected:
  void Ride(int scene = kSimpleRaceScene, int level = 3, LevelType mode = LevelType::Simple) {
    Open(scene, level, mode);
    Seconds(3.2f);  // the countdown
  }
  Motorcycle_Controller& bike() { return *race().playerBike.Get(); }
  void Crash() { bike().bodyTrigger->DeadPlayer(); }
  bool Shown(GameObject* o) { return o && o->activeInHierarchy(); }
  // Game seconds until `o` shows, at most `limit`.
  float SecondsUntilShown(GameObject* o, float limit) {
    int frames = 0;
    while (!Shown(o) && frames < int(limit * 60)) {
      Frames(1);
      ++frames;
    }
    return float(frames) / 60;
  }
};

// The sequence waits 2.5 s, or 1 s more when it first breaks the vehicle apart.
bool OneOfTheCrashWaits(float seconds) {
  return std::abs(seconds - 2.5f) < 0.1f || std::abs(seconds - 3.5f) < 0.1f;
}

TEST_F(CrashEnding, WithoutACheckpointTheRestartPanelFollowsAndTheClockStops) {
  Ride();
  ASSERT_TRUE(race().timerEnabled);
  Crash();
  const float waited = SecondsUntilShown(ui().inGameUI_RestartLevelButton, 5);
  EXPECT_TRUE(OneOfTheCrashWaits(waited)) << waited << " s";
  EXPECT_FALSE(race().timerEnabled);
  EXPECT_FALSE(Shown(ui().goToCheckpoint_RewardedVideoPanel));
  EXPECT_EQ(GameManager::NumberOfRevivals, 0);
  const float clock = race().gameplayTimer;
  Seconds(1);
  EXPECT_EQ(race().gameplayTimer, clock);
}

TEST_F(CrashEnding, AfterACheckpointTheReviveIsOfferedAndCountedEvenWhenDeclined) {
  GameManager::NumberOfRevivals = 0;
  Ride();
  Motorcycle_Controller::hasEnteredCheckpoint = true;
  ui().noThanksButton->SetActive(false);  // as an earlier revive leaves it
  Crash();
  const float waited = SecondsUntilShown(ui().goToCheckpoint_RewardedVideoPanel, 5);
  EXPECT_TRUE(OneOfTheCrashWaits(waited)) << waited << " s";
  EXPECT_TRUE(ui().reviveTimerActive);
  EXPECT_TRUE(Shown(ui().reviveTimerImage->gameObject()));
  EXPECT_TRUE(Shown(ui().noThanksButton)) << "every offer can be declined";
  EXPECT_EQ(GameManager::NumberOfRevivals, 1);
  EXPECT_FALSE(Shown(ui().inGameUI_RestartLevelButton));
  ui().ReviveNoThanks();
  EXPECT_TRUE(Shown(ui().inGameUI_RestartLevelButton));
  EXPECT_FALSE(Shown(ui().goToCheckpoint_RewardedVideoPanel));
  EXPECT_EQ(GameManager::NumberOfRevivals, 1) << "declining keeps the offer counted";
  GameManager::NumberOfRevivals = 0;
}

TEST_F(CrashEnding, ABailOutShowsTheCheckpointButtonAndTheClockRunsOn) {
  Ride();
  Motorcycle_Controller::hasEnteredCheckpoint = true;
  ui().PlayerEject();
  const float waited = SecondsUntilShown(ui().checkpointButton, 2);
  EXPECT_LT(waited, 0.5f) << "no wait before the checkpoint button";
  EXPECT_TRUE(Shown(ui().checkpointButtonGlow));
  const float clock = race().gameplayTimer;
  Seconds(4);
  EXPECT_TRUE(race().timerEnabled);
  EXPECT_NEAR(race().gameplayTimer - clock, 4, 0.1f);
  EXPECT_FALSE(Shown(ui().goToCheckpoint_RewardedVideoPanel));
  EXPECT_FALSE(Shown(ui().inGameUI_RestartLevelButton));
  EXPECT_EQ(GameManager::NumberOfRevivals, 0) << "a bail-out offers no revive";
}

TEST_F(CrashEnding, ATrialRideEndsInThePopupWithoutAnOffer) {
  Settings::Set(SettingsKeys::TrialVehicle, 0);
  Ride();
  Motorcycle_Controller::hasEnteredCheckpoint = true;
  Crash();
  SecondsUntilShown(ui().freeTrialPopup, 2);
  EXPECT_TRUE(Shown(ui().freeTrialPopup));
  Seconds(3);
  EXPECT_FALSE(Shown(ui().goToCheckpoint_RewardedVideoPanel));
  EXPECT_FALSE(Shown(ui().inGameUI_RestartLevelButton));
  EXPECT_EQ(GameManager::NumberOfRevivals, 0);
}

// A bonus level runs no clock and drains no fuel; a crash there pays the coins picked up and the
// stunt points, and says so on the restart panel.
TEST_F(CrashEnding, TheBonusLevelStandsItsClockAndFuelStillAndConsolesACrash) {
  Open(kBonusRaceScene, 1);
  ASSERT_EQ(race().levelModes, LevelType::BonusLevel);
  auto* fuel = ui().fuelSlider->GetComponent<FuelSystem>();
  const float full = fuel->_fuelSlider->value();
  Seconds(5);
  EXPECT_EQ(race().gameplayTimer, 0);
  EXPECT_FALSE(race().timerEnabled);
  EXPECT_EQ(fuel->_fuelSlider->value(), full);

  const int before = eco.userstats.User_Coins();
  race().gameplayCoinsCollected = 7;
  Motorcycle_Controller::score = 400;
  Crash();
  SecondsUntilShown(ui().inGameUI_RestartLevelButton, 5);
  Transform* note = ui().inGameUI_RestartLevelButton->transform().Find("bg/RewardCoinsText");
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->gameObject().activeSelf());
  EXPECT_EQ(note->gameObject().GetComponent<Text>()->text, "YOU HAVE COLLECTED\n407 Coins");
  EXPECT_EQ(eco.userstats.User_Coins(), before + 407);
}

// The revive video: the tank is full at once, the return to the checkpoint a game second later.
TEST_F(CrashEnding, AWatchedReviveRefillsAtOnceAndRevivesASecondLater) {
  Ride();
  Motorcycle_Controller::hasEnteredCheckpoint = true;
  Crash();
  SecondsUntilShown(ui().goToCheckpoint_RewardedVideoPanel, 5);
  auto* fuel = ui().fuelSlider->GetComponent<FuelSystem>();
  fuel->_fuelSlider->SetValue(3);
  ASSERT_NE(RewardedAdsManager::reward, nullptr);
  RewardedAdsManager::reward->rewardedVideoType = RewardedAdsManager::RewardedVideoType::Revive;
  RewardedAdsManager::reward->RewardGiven();
  EXPECT_EQ(fuel->_fuelSlider->value(), fuel->Fuel_time);
  Seconds(0.9f);
  EXPECT_TRUE(Shown(ui().goToCheckpoint_RewardedVideoPanel));
  Seconds(0.2f);
  EXPECT_FALSE(Shown(ui().goToCheckpoint_RewardedVideoPanel));
  EXPECT_FALSE(ui().reviveTimerActive);
  GameManager::NumberOfRevivals = 0;
}

struct TimeUpCase {
  const char* name;
  bool checkpointPassed;
  bool offersRevive;
};

void PrintTo(const TimeUpCase& c, std::ostream* os) {
  *os << c.name;
}

const TimeUpCase kTimeUps[] = {
    {"before any checkpoint", false, false},
    {"after a checkpoint", true, true},
};

class TimeUp : public CrashEnding, public ::testing::WithParamInterface<TimeUpCase> {};

TEST_P(TimeUp, OffersTheReviveOnlyAfterACheckpoint) {
  const TimeUpCase& c = GetParam();
  Open(kChallengeRaceScene, 3, LevelType::Challange);
  ASSERT_TRUE(Shown(ui().challangeInfoPanel));
  ui().Discleinfo();
  Seconds(2.3f);
  ASSERT_TRUE(race().timerEnabled) << c.name;
  Motorcycle_Controller::hasEnteredCheckpoint = c.checkpointPassed;
  race().Reverse_Time = 0.1f;
  Seconds(0.2f);
  EXPECT_FALSE(race().timerEnabled) << c.name;
  EXPECT_TRUE(bike().brakingAfterFinish) << c.name;
  EXPECT_TRUE(Shown(ui().FailedTimesUp)) << c.name;
  EXPECT_EQ(Shown(ui().goToCheckpoint_RewardedVideoPanel), c.offersRevive) << c.name;
  EXPECT_EQ(Shown(ui().inGameUI_RestartLevelButton), !c.offersRevive) << c.name;
  EXPECT_FALSE(Shown(ui().reviveTimerImage->gameObject())) << c.name << ": no timer on a time-up";
  if (c.offersRevive) {
    EXPECT_TRUE(Shown(ui().noThanksButton)) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Checkpoints, TimeUp, ::testing::ValuesIn(kTimeUps), RowName());

}  // namespace

TEST_F(CrashEnding, NothingRidesBehindTheChallengeBriefing) {
  Open(kChallengeRaceScene, 3, LevelType::Challange);
  ASSERT_TRUE(Shown(ui().challangeInfoPanel));
  float start = bike().body->position().x;
  engine::Input::Main().SetButtonDown("Accelerate");
  Seconds(2);
  EXPECT_NEAR(bike().body->position().x, start, 0.2f) << "the throttle does nothing yet";
  EXPECT_FALSE(race().timerEnabled);
  ui().Discleinfo();
  Seconds(3);
  EXPECT_TRUE(Motorcycle_Controller::isControllable) << "the countdown hands it over";
  EXPECT_GT(bike().body->position().x, start + 1) << "and then it rides";
}
