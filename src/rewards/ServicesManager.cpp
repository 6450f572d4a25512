#include "rewards/ServicesManager.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/services/AdNetworkB.h"
#include "rewards/RewardedAdsManager.h"

ServicesManager* ServicesManager::instance = nullptr;

namespace {

using engine::Log;

// One step down a waterfall after a failed load: true when there is another unit to try; after
// the third the index is back at 0 and the placement waits for its next request.
bool NextUnit(int& index) {
  if (++index < 3) return true;
  index = 0;
  return false;
}

void LogLoaded(const char* placement, int index) {
  Log::Line(std::string("Loaded ") + placement + " ad of id " + std::to_string(index));
}

// Every promotion shown says so once, naming its kind and the ad unit it came from.
void LogDisplayed(const char* placement, int index) {
  Log::Line(std::string("Displayed ") + placement + " ad of id " + std::to_string(index));
}

void LogFailed(const char* placement, int index, const std::string& message) {
  Log::Line(std::string("Failed to load ") + placement + " ad of id " + std::to_string(index) +
            ": " + message);
}

void GiveReward() {
  if (RewardedAdsManager::reward) RewardedAdsManager::reward->RewardGiven();
}

void LoseReward() {
  if (RewardedAdsManager::reward) RewardedAdsManager::reward->RewardNotEarned();
}

}  // namespace

void ServicesManager::Configure(const AdsConfig& config) {
  ids = config.ids;
  InterstitialPriority = config.InterstitialPriority;
  RewardedPriority = config.RewardedPriority;
  TestMode = config.TestMode;
}

void ServicesManager::Awake() {
  engine::ClaimKeptSingleton(instance, this);
}

void ServicesManager::Start() {
  if (TestMode) engine::AdNetworkB::SetTestDeviceIds(ids.testDeviceIds);
  InitializeAllAds();
}

void ServicesManager::OnDestroy() {
  engine::AdNetworkA::RemoveListener(this);
  engine::ReleaseSingleton(instance, this);
}

void ServicesManager::InitializeAllAds() {
  engine::AdNetworkA::AddListener(this);
  engine::AdNetworkA::Initialize(ids.networkAGameId, TestMode);
  engine::AdNetworkB::Initialize({});
  LoadAppOpenNetworkB();
  LoadNetworkBInterstitial();
  LoadNetworkBRewarded();
}

void ServicesManager::LoadAppOpenNetworkB() {
  appOpenAd = std::make_unique<engine::AppOpenAd>(ids.appOpenUnits[CurrentAppOpen]);
  appOpenAd->onAdLoaded = [this] {
    LogLoaded("app open", CurrentAppOpen);
    appOpenAd->onAdPresented = [this] {
      LogDisplayed("app open", CurrentAppOpen);
      CurrentAppOpen = 0;
    };
    appOpenAd->onAdDismissed = [] { Log::Line("Closed app open ad"); };
    appOpenAd->onAdFailedToPresent = [](const std::string& reason) {
      Log::Line("Failed to present the ad (reason: " + reason + ")");
    };
    appOpenAd->onAdImpression = [] { Log::Line("Recorded ad impression"); };
    appOpenAd->onAdPaid = [](const std::string& currency, int64_t value) {
      Log::Line("Received paid event. (currency: " + currency +
                ", value: " + std::to_string(value));
    };
    appOpenAd->Show();
  };
  appOpenAd->onAdFailedToLoad = [this](const std::string& message) {
    LogFailed("app open", CurrentAppOpen, message);
    if (NextUnit(CurrentAppOpen)) LoadAppOpenNetworkB();
  };
  appOpenAd->Load();
}

void ServicesManager::LoadNetworkBInterstitial() {
  interstitial =
      std::make_unique<engine::InterstitialAd>(ids.interstitialUnits[CurrentInterstitial]);
  interstitial->onAdLoaded = [this] {
    LogLoaded("interstitial", CurrentInterstitial);
    CurrentInterstitial = 0;
  };
  interstitial->onAdFailedToLoad = [this](const std::string& message) {
    LogFailed("interstitial", CurrentInterstitial, message);
    if (NextUnit(CurrentInterstitial)) LoadNetworkBInterstitial();
  };
  interstitial->onAdOpening = [this, unit = CurrentInterstitial] {
    LogDisplayed("interstitial", unit);
    LoadNetworkBInterstitial();
  };
  interstitial->Load();
}

void ServicesManager::LoadNetworkBRewarded() {
  rewarded = std::make_unique<engine::RewardedAd>(ids.rewardedUnits[CurrentRewarded]);
  rewarded->onAdLoaded = [this] {
    LogLoaded("rewarded", CurrentRewarded);
    CurrentRewarded = 0;
    notAvailable = false;
  };
  rewarded->onAdFailedToLoad = [this](const std::string& message) {
    LogFailed("rewarded", CurrentRewarded, message);
    // After the third unit fails, videos are gone only if network A has none either.
    notAvailable =
        CurrentRewarded == 2 && !engine::AdNetworkA::IsReady(ids.networkARewardedPlacement);
    if (NextUnit(CurrentRewarded)) LoadNetworkBRewarded();
  };
  rewarded->onAdOpening = [unit = CurrentRewarded] { LogDisplayed("rewarded", unit); };
  rewarded->onUserEarnedReward = [this] {
    GiveReward();
    LoadNetworkBRewarded();  // this video's close goes with it
  };
  // Closed before its reward: nothing is granted, and the next video loads, or none would be
  // left to show.
  rewarded->onAdClosed = [this] {
    LoseReward();
    LoadNetworkBRewarded();
  };
  rewarded->Load();
}

void ServicesManager::RequestInterstitial() {
  if (InterstitialPriority == AdNetworks::NetworkA) {
    RequestNetworkAInterstitial();
  } else {
    RequestNetworkBInterstitial();
  }
}

bool ServicesManager::RequestRewarded() {
  if (RewardedPriority == AdNetworks::NetworkA) return RequestNetworkARewarded();
  return RequestNetworkBRewarded();
}

// Each network is asked at most once per request: the fallback runs only from the priority one.

void ServicesManager::RequestNetworkAInterstitial() {
  if (engine::AdNetworkA::IsReady(ids.networkAInterstitialPlacement)) {
    engine::AdNetworkA::Show(ids.networkAInterstitialPlacement);
  } else if (InterstitialPriority == AdNetworks::NetworkA) {
    RequestNetworkBInterstitial();
  }
}

void ServicesManager::RequestNetworkBInterstitial() {
  if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
  } else if (InterstitialPriority == AdNetworks::NetworkB) {
    RequestNetworkAInterstitial();
  }
}

bool ServicesManager::RequestNetworkARewarded() {
  if (engine::AdNetworkA::IsReady(ids.networkARewardedPlacement)) {
    engine::AdNetworkA::Show(ids.networkARewardedPlacement);
    return true;
  }
  return RewardedPriority == AdNetworks::NetworkA && RequestNetworkBRewarded();
}

bool ServicesManager::RequestNetworkBRewarded() {
  if (rewarded && rewarded->IsLoaded()) {
    rewarded->Show();
    return true;
  }
  return RewardedPriority == AdNetworks::NetworkB && RequestNetworkARewarded();
}

void ServicesManager::RequestBigBannerNetworkB() {
  if (CurrentBigBanner > 2) {
    CurrentBigBanner = 0;
    return;
  }
  bigBanner = std::make_unique<engine::BannerView>(ids.bigBannerUnits[CurrentBigBanner],
                                                   engine::AdSize::MediumRectangle,
                                                   engine::AdPosition::TopRight);
  bigBanner->onAdLoaded = [this] {
    bigBanner->Show();
    LogLoaded("big banner", CurrentBigBanner);
    LogDisplayed("big banner", CurrentBigBanner);
    CurrentBigBanner = 0;
  };
  bigBanner->onAdFailedToLoad = [this](const std::string& message) {
    LogFailed("big banner", CurrentBigBanner, message);
    ++CurrentBigBanner;
    RequestBigBannerNetworkB();
  };
  bigBanner->Load();
}

void ServicesManager::RequestBottomBannerNetworkB() {
  if (CurrentBanner > 2) {
    CurrentBanner = 0;
    return;
  }
  bottomBanner = std::make_unique<engine::BannerView>(
      ids.bannerUnits[CurrentBanner], engine::AdSize::Banner, engine::AdPosition::Top);
  bottomBanner->Hide();
  bottomBanner->onAdLoaded = [this] {
    bottomBanner->Show();
    LogLoaded("bottom banner", CurrentBanner);
    LogDisplayed("bottom banner", CurrentBanner);
    CurrentBanner = 0;
  };
  bottomBanner->onAdFailedToLoad = [this](const std::string& message) {
    LogFailed("bottom banner", CurrentBanner, message);
    ++CurrentBanner;
    RequestBottomBannerNetworkB();
  };
  bottomBanner->Load();
}

void ServicesManager::HideAllBannerViews() {
  bigBanner.reset();
  bottomBanner.reset();
}

void ServicesManager::OnNetworkAAdsReady(const std::string& placement) {
  if (placement == ids.networkARewardedPlacement) notAvailable = false;
}

void ServicesManager::OnNetworkAAdsDidError(const std::string& message) {
  // The rewarded waterfall's index never rests at 3, so this clears the flag.
  notAvailable = CurrentRewarded == 3;
  Log::Line("Network A: " + message);
}

void ServicesManager::OnNetworkAAdsDidStart(const std::string& placement) {
  const char* kind = placement == ids.networkARewardedPlacement ? "rewarded" : "interstitial";
  Log::Line(std::string("Displayed ") + kind + " ad of network A placement " + placement);
}

void ServicesManager::OnNetworkAAdsDidFinish(const std::string& placement,
                                             engine::ShowResult result) {
  if (placement == ids.networkARewardedPlacement) {
    // A network-B video already loaded stays: it is the fallback below.
    if (!rewarded || !rewarded->IsLoaded()) LoadNetworkBRewarded();
    switch (result) {
      case engine::ShowResult::Failed:
        Log::Line("The ad did not finish due to an error.");
        // Network B's video still pays the pending reward; without one it goes.
        if (RewardedPriority != AdNetworks::NetworkA || !RequestNetworkBRewarded()) LoseReward();
        break;
      case engine::ShowResult::Skipped:
        LoseReward();
        break;
      case engine::ShowResult::Finished:
        GiveReward();
        break;
    }
  } else if (placement == ids.networkAInterstitialPlacement) {
    LoadNetworkBInterstitial();
  }
}
