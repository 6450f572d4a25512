#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Sequence.h"

/// The reward dispatcher: a requester stores the pending reward kind, and when a network reports
/// the video watched, `RewardGiven` grants that kind's reward through the receiver the granting
/// component registered. One lives for the whole run, reached as `reward`; it keeps its object
/// across scene loads and a later one destroys its own object at once.
class RewardedAdsManager final : public engine::Behaviour {
 public:
  enum class RewardedVideoType {
    None = 0,
    Revive = 1,
    Coins2x = 2,
    AllCoins2x = 3,
    DailyReward = 4,
    FreeCharacter = 5,
    FreeRide = 6,
    FreeLevel = 7,
    FreeCoins = 8,
    Refuel = 9,
    RewardComplete = 10,
  };

  /// Seconds of game time between a revive video and the return to the checkpoint.
  static constexpr float kReviveDelaySeconds = 1;

  /// The live dispatcher.
  static RewardedAdsManager* reward;

  RewardedVideoType rewardedVideoType = RewardedVideoType::None;  ///< the pending reward
  int LevelNo = 0;  ///< level number of a FreeLevel trial

  /// Registers what grants a kind of reward, made by the component that grants it when it is
  /// created; it lapses when `owner` goes, and a later registration replaces it. Revive runs the
  /// Refuel receiver (the fuel refill) at once and its own one second of game time later.
  static void SetReceiver(RewardedVideoType type, engine::Behaviour& owner,
                          std::function<void()> grant);

  void Awake() override;
  void OnDestroy() override;

  /// Grants the pending reward once and clears it; nothing with None pending or without a
  /// receiver.
  void RewardGiven();
  /// The video ended without its reward (skipped, closed early, failed to show): the pending
  /// reward goes with it, so a later video someone else asked for can't pay it.
  void RewardNotEarned();

 private:
  engine::Sequence ReviveAfterDelay();
};
