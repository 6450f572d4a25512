#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Sequence.h"
#include "rewards/DailyGift.h"

namespace engine {
class Button;
class GameObject;
class Text;
class TweenAnimation;
}  // namespace engine

/// The menu's daily reward: one gift of the catalogue's `daily_Rewards` per 24 hours, shown in
/// its panel with the row of days, claimed plainly or doubled by a rewarded video, and the
/// countdown to the next gift on the panel and on the menu's button, which pulses while a gift
/// waits. Its state lives in the settings store: the last claim's time, the day counter and the
/// claims of the current cycle.
class DailyRewared final : public engine::Behaviour {
 public:
  /// Which gift comes next.
  DailyRewaredPattern _DailyRewardPAttern = DailyRewaredPattern::System_1;

  double travelTime = 0;             ///< seconds since the last claim, at the last check
  double Days = 0;                   ///< whole days in `travelTime`
  int currentRewardID = 0;           ///< the gift on offer (or, while counting down, the next one)
  double travelTimeAllCoins2X = 0;   ///< seconds since the last claim, as the countdown saw them
  engine::SequenceHandle TimerCR2X;  ///< the running countdown

  // The panel.
  engine::GameObject* dailyRewardPanel = nullptr;
  engine::Text* rewardTitle = nullptr;
  engine::GameObject* rewardImage = nullptr;
  engine::Button* claimButton = nullptr;
  /// The video button that doubles the coins; hidden while counting down.
  engine::GameObject* doubleRewardButton = nullptr;
  engine::Text* rewardGiven = nullptr;
  engine::GameObject* AfterClaimText = nullptr;
  engine::Text* DailyReward_Timer = nullptr;
  engine::GameObject* crossButton = nullptr;
  engine::GameObject* videoNotAvail = nullptr;
  /// One per gift, in day order; only the one on offer can be pressed.
  std::vector<engine::Button*> scrollerIcons;
  /// Per day icon: the rim shown on the gift on offer, and the tick on the days before it.
  std::vector<engine::GameObject*> scrollerHighlights;
  std::vector<engine::GameObject*> scrollerTicks;
  /// The coin celebration after a claim, and its line saying what was paid.
  engine::GameObject* CoinsShaska = nullptr;
  engine::Text* CoinsShaskaText = nullptr;

  // The menu's button: its pulse, and its text, whose first child is the highlight.
  engine::GameObject* dailyrewardButton = nullptr;
  engine::TweenAnimation* dailyrewardButtonPulse = nullptr;
  engine::Text* buttonTimerText = nullptr;

  /// Registers the doubled claim as the grant of the daily-reward video.
  void Awake() override;
  /// Shows the waiting or the counting-down state; opens the panel by itself the first time.
  void OnEnable() override;
  /// The panel, its messages and the coin celebration go with the main screen.
  void OnDisable() override;

  /// True when a gift waits: a whole day has passed since the last claim (or none was made).
  bool GiftWaiting();
  /// Enters the waiting state (a gift offered) or the counting-down one, by the clock.
  void DailyGiftAvail();
  /// Offers the gift for `_GiftNo` whole days since the last claim.
  void GetYourGift(int64_t _GiftNo);
  /// Shows the gift `currentRewardID`.
  void SetRewardInfo();
  void OpenDailyRewardPanel();
  void CloseDailyRewardPanel();
  void CloseVideoNotAvail();
  /// Pays the waiting gift, its coins doubled by the video; nothing when no gift waits, so
  /// neither the button nor a video pays a day twice.
  void ClaimDailyReward(bool Reward2x);
  /// The doubling button: asks for a rewarded video while a gift waits; the reward arrives as
  /// `ClaimDailyReward(true)`.
  void ShowReward();
  /// Reports the watched video to the reward dispatcher.
  void RewardedVideoComplete();

 private:
  engine::Sequence Countdown();
  engine::Sequence CelebrationEnds();
  void ShowWaiting(bool waiting);
  void Highlight(int index);
  void Pulse(bool on);

  /// The day counter that stands once the gift on offer is claimed.
  int offeredDayCounter_ = 1;
  /// The waiting state is on show (the claim button up).
  bool waitingShown_ = false;
};
