#include "rewards/AdsController.h"

#include "data/SettingsKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/device/Settings.h"
#include "platform/services/AdNetworkA.h"
#include "platform/services/AdNetworkB.h"
#include "rewards/RewardedAdsManager.h"

AdsController* AdsController::Instance = nullptr;

namespace {

using engine::AdNetworkA;

// Shows the priority network's ad, else the other's; false when neither has one.
template <class ShowA, class ShowB>
bool ShowByPriority(AdsController::Priority priority, ShowA showA, ShowB showB) {
  if (priority == AdsController::Priority::NetworkA) return showA() || showB();
  return showB() || showA();
}

}  // namespace

void AdsController::Configure(const AdsConfig& config) {
  ids = config.ids;
  InterstitialAdPriority = Priority(config.InterstitialPriority);
  RewardedAdPriority = Priority(config.RewardedPriority);
  TestMode = config.TestMode;
}

void AdsController::Awake() {
  engine::ClaimKeptSingleton(Instance, this);
}

void AdsController::Start() {
  AdNetworkA::Initialize(ids.networkAGameId, TestMode);
  engine::AdNetworkB::Initialize({});
  StartCoroutine(LoadAds());
}

void AdsController::OnDestroy() {
  engine::ReleaseSingleton(Instance, this);
}

engine::Sequence AdsController::LoadAds() {
  co_await engine::WaitForSecondsRealtime{kPreloadSeconds};
  if (Online()) {
    const bool all = interstitial && interstitial->IsLoaded() && rewarded && rewarded->IsLoaded() &&
                     AdNetworkA::IsReady(ids.networkAInterstitialPlacement) &&
                     AdNetworkA::IsReady(ids.networkARewardedPlacement);
    engine::Log::Line(std::string("ADs Load: ") + (all ? "True" : "False"));
    LoadMissing();
    appOpen = std::make_unique<engine::AppOpenAd>(ids.appOpenUnits[0]);
    appOpen->Load();
  }
  co_await engine::WaitForSecondsRealtime{kAppOpenSeconds};
  if (appOpen) appOpen->Show();
}

void AdsController::LoadMissing() {
  // An ad object loads again once shown; while it loads or holds an ad, Load does nothing.
  if (!interstitial) {
    interstitial = std::make_unique<engine::InterstitialAd>(ids.interstitialUnits[0]);
  }
  if (!rewarded) {
    rewarded = std::make_unique<engine::RewardedAd>(ids.rewardedUnits[0]);
    rewarded->onUserEarnedReward = [] {
      if (RewardedAdsManager::reward) RewardedAdsManager::reward->RewardGiven();
    };
  }
  interstitial->Load();
  rewarded->Load();
  AdNetworkA::Load(ids.networkAInterstitialPlacement);
  AdNetworkA::Load(ids.networkARewardedPlacement);
}

bool AdsController::Online() const {
  return engine::Settings::Get(SettingsKeys::Reachability) != 0;
}

void AdsController::ShowInterstitial() {
  if (!Online()) return;
  const std::string& placement = ids.networkAInterstitialPlacement;
  const bool shown = ShowByPriority(
      InterstitialAdPriority,
      [&] { return AdNetworkA::IsReady(placement) && (AdNetworkA::Show(placement), true); },
      [&] { return interstitial && interstitial->IsLoaded() && (interstitial->Show(), true); });
  if (!shown) LoadMissing();
}

void AdsController::ShowRewarded() {
  if (!Online()) return;
  const std::string& placement = ids.networkARewardedPlacement;
  const bool shown = ShowByPriority(
      RewardedAdPriority,
      [&] { return AdNetworkA::IsReady(placement) && (AdNetworkA::Show(placement), true); },
      [&] { return rewarded && rewarded->IsLoaded() && (rewarded->Show(), true); });
  if (!shown) LoadMissing();
}

void AdsController::ShowBanner() {
  banner = std::make_unique<engine::BannerView>(ids.bannerUnits[0], engine::AdSize::Banner,
                                                engine::AdPosition::Top);
  banner->Load();
}

void AdsController::ShowBigBanner() {
  bigBanner = std::make_unique<engine::BannerView>(
      ids.bigBannerUnits[0], engine::AdSize::MediumRectangle, engine::AdPosition::TopRight);
  bigBanner->Load();
}
