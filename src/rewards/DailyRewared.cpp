#include "rewards/DailyRewared.h"

#include <string>

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "data/SettingsKeys.h"
#include "menu/MainMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/device/LocalClock.h"
#include "platform/device/Settings.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAnimation.h"
#include "rewards/RewardedAdsManager.h"
#include "rewards/RewardedVideoRequest.h"

using namespace engine;

namespace {

using SettingsKeys::M_time;

// Seconds of real time the coin celebration shows after a claim.
constexpr float kCelebrationSeconds = 2.2f;

const std::vector<DailyReward>* Gifts() {
  GameEconomy* eco = EconomyManager::instance ? EconomyManager::instance->Game_Eco : nullptr;
  if (!eco || eco->daily_Rewards.empty()) return nullptr;  // a catalogue holds at least one
  return &eco->daily_Rewards;
}

void Show(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Show(Component* widget, bool shown) {
  if (widget) widget->gameObject()->SetActive(shown);
}

void SetText(Text* text, const std::string& value) {
  if (text) text->text = value;
}

// Seconds since the last claim by its stored time. A time later than now is stored as now, so
// the wait it starts is at most a day from here; an unreadable one counts as long ago.
double SecondsSinceLastClaim() {
  const LocalTime now = LocalClock::Now();
  const std::string stored = Settings::Get(M_time);
  std::optional<LocalTime> claimed = LocalClock::Parse(stored);
  if (!claimed) {
    Log::Line(Settings::FilePath().string() + ": \"M_time\" is not a date and time ('" + stored +
              "'); the daily gift counts as waiting");
  } else if (*claimed > now) {
    Log::Line(Settings::FilePath().string() + ": \"M_time\" " + stored +
              " is later than now; the last daily claim counts as made now");
    Settings::Set(M_time, LocalClock::Format(now));
    claimed = now;
  }
  return dailygift::SecondsSinceClaim(claimed, now);
}

// The gift `days` whole days after the last claim, by the stored counters.
dailygift::Offer OfferAfter(DailyRewaredPattern pattern, int64_t days, int giftCount) {
  if (!Settings::HasKey(M_time.name)) return dailygift::kFirstGift;
  return dailygift::NextGift(pattern, days, Settings::Get(SettingsKeys::M_Day),
                             Settings::Get(SettingsKeys::kachifir), giftCount);
}

}  // namespace

void DailyRewared::Awake() {
  RewardedAdsManager::SetReceiver(RewardedAdsManager::RewardedVideoType::DailyReward, *this,
                                  [this] { ClaimDailyReward(true); });
}

void DailyRewared::OnEnable() {
  Days = 0;
  DailyGiftAvail();
  if (Settings::Get(SettingsKeys::FirstDailyReward) == 0) {
    Settings::Set(SettingsKeys::FirstDailyReward, 1);
    OpenDailyRewardPanel();
  }
}

void DailyRewared::OnDisable() {
  // The main screen is left (its button goes with it): the panel and its messages go too, so
  // they never stand over the next screen.
  Show(CoinsShaska, false);
  Show(videoNotAvail, false);
  Show(dailyRewardPanel, false);
}

bool DailyRewared::GiftWaiting() {
  travelTime = SecondsSinceLastClaim();
  Days = double(dailygift::WholeDays(travelTime));
  return Days >= 1;
}

void DailyRewared::DailyGiftAvail() {
  const std::vector<DailyReward>* gifts = Gifts();
  if (!gifts) return;
  if (GiftWaiting()) {
    if (IsRunning(TimerCR2X)) StopCoroutine(TimerCR2X);
    TimerCR2X = {};
    ShowWaiting(true);
    GetYourGift(int64_t(Days));
    return;
  }
  // Counting down: the row shows the gift that comes when the day is over.
  const dailygift::Offer next = OfferAfter(_DailyRewardPAttern, 1, int(gifts->size()));
  currentRewardID = next.rewardIndex;
  offeredDayCounter_ = next.dayCounter;
  ShowWaiting(false);
  Pulse(false);
  Highlight(currentRewardID);
  if (!IsRunning(TimerCR2X)) TimerCR2X = StartCoroutine(Countdown());
}

void DailyRewared::GetYourGift(int64_t _GiftNo) {
  const std::vector<DailyReward>* gifts = Gifts();
  if (!gifts) return;
  if (!Settings::HasKey(M_time.name)) Log::Line("Pehla Gift ");
  // The offer follows from the counters of the last claim, which only a claim changes: however
  // often the menu opens on a waiting day, it offers the same gift.
  const dailygift::Offer offer = OfferAfter(_DailyRewardPAttern, _GiftNo, int(gifts->size()));
  if (Settings::HasKey(M_time.name)) Log::Line("Gift No : " + std::to_string(offer.dayCounter));
  currentRewardID = offer.rewardIndex;
  offeredDayCounter_ = offer.dayCounter;
  SetRewardInfo();
}

void DailyRewared::SetRewardInfo() {
  const std::vector<DailyReward>* gifts = Gifts();
  if (!gifts) return;
  Log::Line("SetRewardInfo");
  const DailyReward& gift = (*gifts)[size_t(currentRewardID)];
  SetText(rewardTitle, gift.rewardTilte);
  SetText(rewardGiven, std::to_string(gift.Coins) + " COINS");
  SetText(buttonTimerText, "CLAIM Now!");
  Pulse(true);
  Highlight(currentRewardID);
}

void DailyRewared::OpenDailyRewardPanel() {
  Show(dailyRewardPanel, true);
  Show(crossButton, true);
  Highlight(currentRewardID);
}

void DailyRewared::CloseDailyRewardPanel() {
  Show(dailyRewardPanel, false);
}

void DailyRewared::CloseVideoNotAvail() {
  Show(videoNotAvail, false);
}

void DailyRewared::ClaimDailyReward(bool Reward2x) {
  const std::vector<DailyReward>* gifts = Gifts();
  if (!gifts) return;
  if (!GiftWaiting()) {
    Log::Line("ClaimDailyReward: no gift waiting; nothing paid");
    return;
  }
  // The day ran out a moment ago and the countdown hasn't offered the gift yet.
  if (!waitingShown_) DailyGiftAvail();
  const int n = int(gifts->size());
  const DailyReward gift = (*gifts)[size_t(currentRewardID)];
  const int coins = dailygift::GiftCoins(gift.Coins, Reward2x);
  UserStats& stats = EconomyManager::instance->Game_Eco->userstats;
  stats.AddUser_Coins(coins);
  stats.AddUser_Gems(gift.Gems);
  if (MainMenuController::instance) MainMenuController::instance->LoadStatusBarData();
  Show(crossButton, true);

  const dailygift::Counters after = dailygift::AfterClaim({currentRewardID, offeredDayCounter_},
                                                          Settings::Get(SettingsKeys::kachifir), n);
  Settings::SetAll({{M_time.name, LocalClock::Format(LocalClock::Now())},
                    {SettingsKeys::M_Day.name, after.dayCounter},
                    {SettingsKeys::kachifir.name, after.claimsInCycle}});
  DailyGiftAvail();  // now counting down

  Show(dailyRewardPanel, false);
  SetText(CoinsShaskaText, "+" + std::to_string(coins) + " COINS" +
                               (gift.Gems > 0 ? "  +" + std::to_string(gift.Gems) + " GEMS" : ""));
  Show(CoinsShaska, false);  // from the start, should the last one still show
  Show(CoinsShaska, true);
  StartCoroutine(CelebrationEnds());
  if (MainMenuController::instance) MainMenuController::instance->PlayClapSpund();
}

void DailyRewared::ShowReward() {
  Analytics::LogEvent("MainMenuEvents", "ButtonClicked", "ClaimDailyReward");
  if (!GiftWaiting()) return;  // the button is hidden then; a video must not pay a day twice
  if (!RequestRewardedVideo(RewardedAdsManager::RewardedVideoType::DailyReward)) {
    Show(videoNotAvail, true);
  }
}

void DailyRewared::RewardedVideoComplete() {
  if (RewardedAdsManager::reward) RewardedAdsManager::reward->RewardGiven();
}

Sequence DailyRewared::Countdown() {
  for (;;) {
    travelTimeAllCoins2X = SecondsSinceLastClaim();
    const int left = dailygift::SecondsToWait(travelTimeAllCoins2X);
    if (left <= 0) {
      // The day ran out with the menu open: offer the gift at once.
      TimerCR2X = {};
      Log::Line("IF-travelTimeAllCoins2X " + std::to_string(travelTimeAllCoins2X));
      DailyGiftAvail();
      co_return;
    }
    const std::string text = dailygift::CountdownText(left);
    SetText(DailyReward_Timer, text);
    SetText(buttonTimerText, text);
    co_await WaitForSecondsRealtime{1};
  }
}

Sequence DailyRewared::CelebrationEnds() {
  co_await WaitForSecondsRealtime{kCelebrationSeconds};
  Show(CoinsShaska, false);
}

void DailyRewared::ShowWaiting(bool waiting) {
  waitingShown_ = waiting;
  if (claimButton) claimButton->interactable = waiting;
  Show(claimButton, waiting);
  Show(doubleRewardButton, waiting);
  Show(rewardImage, waiting);
  Show(rewardTitle, waiting);
  Show(rewardGiven, waiting);
  Show(AfterClaimText, !waiting);
  Show(DailyReward_Timer, !waiting);
}

void DailyRewared::Highlight(int index) {
  for (size_t i = 0; i < scrollerIcons.size(); ++i) {
    if (scrollerIcons[i]) scrollerIcons[i]->interactable = int(i) == index;
    if (i < scrollerHighlights.size()) Show(scrollerHighlights[i], int(i) == index);
    if (i < scrollerTicks.size()) Show(scrollerTicks[i], int(i) < index);
  }
}

void DailyRewared::Pulse(bool on) {
  if (buttonTimerText && buttonTimerText->transform().childCount() > 0) {
    buttonTimerText->transform().GetChild(0)->gameObject().SetActive(on);
  }
  if (!dailyrewardButtonPulse) return;
  if (on) {
    if (!dailyrewardButtonPulse->IsPlaying()) dailyrewardButtonPulse->PlayForward();
  } else {
    dailyrewardButtonPulse->Stop();
    dailyrewardButtonPulse->transform().SetLocalScale({1, 1, 1});
  }
}
