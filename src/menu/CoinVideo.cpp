// The daily coin video: 2000 coins once every 24 hours for a rewarded video, with the countdown
// to the next one on its button.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "data/GameEconomy.h"
#include "data/SettingsKeys.h"
#include "menu/MainMenuController.h"
#include "menu/MenuObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/LocalClock.h"
#include "platform/device/Settings.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "rewards/RewardedVideoRequest.h"

using namespace engine;

namespace {

constexpr int kAllCoins2xCoins = 2000;

// Whole seconds since the last collection, on the local clock. A stored time later than now (the
// clock was moved back, or the value edited) counts as now and is stored as now, so the wait is
// never longer than a day; an absent or unreadable one counts as long past.
double SecondsSinceLastCollection() {
  const StringKey key = SettingsKeys::DoubleAllCoinsTime;
  const LocalTime now = std::chrono::floor<std::chrono::seconds>(LocalClock::Now());
  if (!Settings::HasKey(key.name)) return LocalClock::SecondsBetween(LocalClock::MinValue(), now);
  const std::string text = Settings::Get(key);
  const std::optional<LocalTime> last = LocalClock::Parse(text);
  if (!last) {
    Log::Line(Settings::FilePath().string() + ": " + std::string(key.name) + " \"" + text +
              "\" is not a date and time; the coin video counts as collected long ago");
    return LocalClock::SecondsBetween(LocalClock::MinValue(), now);
  }
  if (*last > now) {
    Log::Line(Settings::FilePath().string() + ": " + std::string(key.name) + " \"" + text +
              "\" is later than now; the coin video's day counts from now");
    Settings::Set(key, LocalClock::Format(now));
    return 0;
  }
  return LocalClock::SecondsBetween(*last, now);
}

// "HH:MM:SS".
std::string TimeLeftText(int seconds) {
  seconds = std::max(seconds, 0);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

}  // namespace

void MainMenuController::DoubleAllCoinsButtonSetting() {
  travelTimeAllCoins2X = SecondsSinceLastCollection();
  // A "day" is the cool-down, so the countdown ends exactly when the video comes back.
  Days = std::floor(travelTimeAllCoins2X / _iDayDurationInSeconds);
  if (Days >= 1) {
    ShowCoinVideoAvailable(true);
    if (TimerCR2X) StopCoroutine(TimerCR2X);
    TimerCR2X = {};
    return;
  }
  ShowCoinVideoAvailable(false);
  if (_txtTimeRemainAllCoin2x) {
    _txtTimeRemainAllCoin2x->text =
        TimeLeftText(_iDayDurationInSeconds - int(travelTimeAllCoins2X));
  }
  if (!IsRunning(TimerCR2X)) TimerCR2X = StartCoroutine(ShowRemainingTime());
}

void MainMenuController::ShowCoinVideoAvailable(bool available) {
  if (Btn_AllCoin2X) {
    Btn_AllCoin2X->interactable = available;
    // The whole card fades, its words and pictures too, so nothing on it looks pressable.
    if (auto* card = Btn_AllCoin2X->gameObject()->GetComponent<engine::CanvasGroup>())
      card->alpha = available ? 1 : kCoolingDownAlpha;
  }
  if (btn_internalImage) btn_internalImage->interactable = available;
  if (_txtTimeRemainAllCoin2x) SetShown(_txtTimeRemainAllCoin2x->gameObject(), !available);
}

Sequence MainMenuController::ShowRemainingTime() {
  for (;;) {
    co_await WaitForSecondsRealtime{1};
    // Once the day is over this makes the button available and stops the countdown.
    DoubleAllCoinsButtonSetting();
  }
}

void MainMenuController::ShowRewardedVideo_AllCoins2x() {
  PlaySound(Button_Sound);
  // One collection a day, whatever reaches this press.
  DoubleAllCoinsButtonSetting();
  if (Days < 1) return;
  if (!RequestRewardedVideo(RewardedAdsManager::RewardedVideoType::AllCoins2x)) {
    SetShown(rewardedVideoNotAvailablePanel, true);
    Analytics::LogEvent("MainMenuEvents", "AllCoins2xClicked", "AdFailed");
    return;
  }
  Analytics::LogEvent("MainMenuEvents", "AllCoins2xClicked", "AdShown");
}

void MainMenuController::GiveReward_AllCoins2x() {
  if (GameEconomy* eco = Catalogue()) eco->userstats.AddUser_Coins(kAllCoins2xCoins);
  LoadStatusBarData();
  SetShown(allCoins2xCongrats, true);
  Settings::Set(SettingsKeys::DoubleAllCoinsTime, LocalClock::Format(LocalClock::Now()));
  DoubleAllCoinsButtonSetting();
}

void MainMenuController::RewardedVideoComplete() {
  if (RewardedAdsManager::reward) RewardedAdsManager::reward->RewardGiven();
}
