// The store's free-coins video: the first store pack, free, for a rewarded video.
#include <algorithm>
#include <climits>
#include <cmath>

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "menu/GarageRules.h"
#include "menu/MainMenuController.h"
#include "menu/MenuObjects.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "rewards/RewardedVideoRequest.h"

using namespace engine;

namespace {

// The video pays the pack's gems times its multiplier, rounded up.
int FreeGems(const InAppPack& pack) {
  const double gems = std::ceil(double(pack.gemsAmountMultiplyer) * pack.Gems);
  return int(std::clamp(gems, 0.0, double(INT_MAX)));
}

}  // namespace

void MainMenuController::ShowRewardedVideo_FreeCoins() {
  PlaySound(Button_Sound);
  if (!RequestRewardedVideo(RewardedAdsManager::RewardedVideoType::FreeCoins)) {
    SetShown(rewardedVideoNotAvailablePanel, true);
  }
}

void MainMenuController::GiveReward_FreeCoins() {
  GameEconomy* eco = Catalogue();
  if (!eco || eco->storeItems.empty()) {
    Log::Line("The free-coins video has no store pack to give");
    return;
  }
  const InAppPack& pack = eco->storeItems.front();
  {
    EconomyManager::WriteBatch oneSaveWrite(EconomyManager::instance);
    GrantStorePack(*eco, 0);
    eco->userstats.AddUser_Gems(FreeGems(pack) - pack.Gems);
  }
  for (int id : pack.Characters) {
    if (id >= 1 && id <= int(eco->characters.size())) Setcharacetrinfo(id - 1);
  }
  for (int id : pack.Vehicles) {
    if (id >= 1 && id <= int(eco->vehicles.size())) SetItemInfo(id - 1);
  }
  SetShown(purchaseSuccessfulCongrats, true);
  Analytics::LogEvent("PurchaseEvents", "PurchaseSuccessful", "StoreItem1");
  LoadStatusBarData();
}
