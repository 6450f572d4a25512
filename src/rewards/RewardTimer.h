#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Sequence.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

/// The timed reward on the result screen: the level's coins × 2, 3 or 4 for a rewarded video
/// taken within a short real-time countdown. One offer per result, paid at most once, and never
/// after its countdown ran out.
class RewardTimer final : public engine::Behaviour {
 public:
  /// Where the offer stands.
  enum class Offer { None, Counting, Watching, Paid, Ended };

  static RewardTimer* instance;

  /// Countdown start, seconds.
  int startTimer = 5;
  float currCountdownValue = 0;
  /// The multiplier shown and paid; levels 1–30 set their own.
  int coinsMultipliyer = 2;
  /// Coins of the finished level, and the extra the video pays.
  float coinsGot = 0;
  float coinsGive = 0;

  engine::GameObject* rewardPopup = nullptr;
  engine::Text* coinsText = nullptr;
  engine::Text* coinsMultiplyerText = nullptr;
  engine::Text* timerText = nullptr;
  engine::GameObject* congrtasPanel = nullptr;
  engine::Text* congratsText = nullptr;
  /// The offer this one stands in for (the result screen's doubled-coins button): hidden while
  /// the popup is up, so the same coins are never offered twice, and back if it ends unpaid.
  engine::GameObject* standsInFor = nullptr;

  /// Told what the level has paid in all once the video paid (the result screen's total counts
  /// on to it).
  std::function<void(int from, int to)> onPaid;

  void Start() override;
  void OnDestroy() override;

  /// The multiplier for a level: 2 for 1–10, 3 for 11–20, 4 for 21–30, else `current`.
  static int MultiplierFor(int level, int current);

  /// Opens the offer for the coins a level paid; nothing for no coins or once an offer was made.
  void EnableRewardPopup(float totalcoins, int level);
  /// The popup's video button.
  void ShowReward();
  /// The watched video's reward.
  void GiveRewardOnComplete();
  /// The popup's close button: the offer ends.
  void ClosePopup();
  /// The coins were doubled another way: the offer goes, and so does what it stood in for.
  void Withdraw();

  Offer offer() const { return state; }

 private:
  engine::Sequence Countdown();
  // After the video closes, and its reward has had a frame or two to arrive: unpaid, the offer
  // ends.
  engine::Sequence EndUnpaidAfterVideo();
  void End();

  Offer state = Offer::None;
  bool standInWasShown = false;
  engine::SequenceHandle countdown{};
};
