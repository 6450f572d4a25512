#include "rewards/RewardTimer.h"

#include <string>

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Text.h"
#include "race/UIController.h"
#include "rewards/RewardedAdsManager.h"
#include "rewards/RewardedVideoRequest.h"
#include "rewards/ServicesManager.h"

using engine::Sequence;

RewardTimer* RewardTimer::instance = nullptr;

namespace {

void Show(engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

void SetText(engine::Text* t, std::string s) {
  if (t) t->text = std::move(s);
}

}  // namespace

void RewardTimer::Start() {
  instance = this;
  RewardedAdsManager::SetReceiver(RewardedAdsManager::RewardedVideoType::RewardComplete, *this,
                                  [this] { GiveRewardOnComplete(); });
}

void RewardTimer::OnDestroy() {
  if (instance == this) instance = nullptr;
}

int RewardTimer::MultiplierFor(int level, int current) {
  if (level >= 1 && level <= 10) return 2;
  if (level >= 11 && level <= 20) return 3;
  if (level >= 21 && level <= 30) return 4;
  return current;
}

void RewardTimer::EnableRewardPopup(float totalcoins, int level) {
  if (totalcoins <= 0 || state != Offer::None) return;
  state = Offer::Counting;
  coinsGot = totalcoins;
  Show(rewardPopup, true);
  if (standsInFor) {
    standInWasShown = standsInFor->activeSelf();
    standsInFor->SetActive(false);
  }
  countdown = StartCoroutine(Countdown());
  coinsMultipliyer = MultiplierFor(level, coinsMultipliyer);
  if (ServicesManager::instance) ServicesManager::instance->HideAllBannerViews();
  SetText(coinsMultiplyerText, "X" + std::to_string(coinsMultipliyer));
  const float offered = float(coinsMultipliyer) * totalcoins;
  coinsGive = offered - coinsGot;
  SetText(coinsText, std::to_string(int(offered)) + "\n" + "COINS");
}

Sequence RewardTimer::Countdown() {
  for (currCountdownValue = float(startTimer); currCountdownValue > 0; currCountdownValue -= 1) {
    SetText(timerText, std::to_string(int(currCountdownValue)));
    co_await engine::WaitForSecondsRealtime{1};
  }
  SetText(timerText, "0");
  End();
}

void RewardTimer::ShowReward() {
  if (state != Offer::Counting) return;
  engine::Analytics::LogEvent("LevelDesignEvents", "RewardOnComplete", "Clicked");
  if (!RequestRewardedVideo(RewardedAdsManager::RewardedVideoType::RewardComplete)) {
    if (UIController* ui = UIController::instance) Show(ui->rewardedVideoNotAvailablePanel, true);
    return;
  }
  // Taken up in time: the countdown stops while the video plays.
  state = Offer::Watching;
  StopCoroutine(countdown);
  StartCoroutine(EndUnpaidAfterVideo());
}

Sequence RewardTimer::EndUnpaidAfterVideo() {
  while (engine::AdOverlay::IsShowing()) co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  if (state == Offer::Watching) End();
}

void RewardTimer::GiveRewardOnComplete() {
  if (state != Offer::Watching) {
    engine::Log::Line("timed reward: no offer waiting for a video, nothing paid");
    return;
  }
  state = Offer::Paid;
  const int offered = int(float(coinsMultipliyer) * coinsGot);
  if (congrtasPanel) {
    SetText(congratsText, "You just got " + std::to_string(offered) + " Coins");
    Show(congrtasPanel, true);
  }
  Show(rewardPopup, false);
  if (EconomyManager::instance && EconomyManager::instance->Game_Eco) {
    EconomyManager::instance->Game_Eco->userstats.AddUser_Coins(int(coinsGive));
  }
  if (onPaid) onPaid(int(coinsGot), offered);
}

void RewardTimer::ClosePopup() {
  if (state == Offer::Counting) End();
}

void RewardTimer::Withdraw() {
  standInWasShown = false;
  if (state == Offer::Counting) End();
}

void RewardTimer::End() {
  StopCoroutine(countdown);
  state = Offer::Ended;
  Show(rewardPopup, false);
  if (standsInFor && standInWasShown) standsInFor->SetActive(true);
}
