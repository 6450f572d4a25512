#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Sequence.h"
#include "platform/services/AppOpenAd.h"
#include "platform/services/BannerView.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedAd.h"
#include "rewards/AdsConfig.h"

/// A second ad controller with adapters of its own over both networks (each network-B ad on its
/// placement's first ad unit): it preloads ads a little after start, shows an app-open ad, and
/// shows interstitials, rewarded videos and banners on request while the device is online. One
/// lives for the whole run, reached as `Instance`; a later one destroys its own object at once.
class AdsController final : public engine::Behaviour {
 public:
  enum class Priority { NetworkA = 0, NetworkB = 1 };

  /// Real seconds from start to the preload, and from the preload to the app-open ad.
  static constexpr float kPreloadSeconds = 2;
  static constexpr float kAppOpenSeconds = 4;

  /// The live controller.
  static AdsController* Instance;

  Priority InterstitialAdPriority = Priority::NetworkA;
  Priority RewardedAdPriority = Priority::NetworkA;
  bool TestMode = false;
  AdIdentifiers ids;

  std::unique_ptr<engine::InterstitialAd> interstitial;
  std::unique_ptr<engine::RewardedAd> rewarded;
  std::unique_ptr<engine::AppOpenAd> appOpen;
  std::unique_ptr<engine::BannerView> banner;
  std::unique_ptr<engine::BannerView> bigBanner;

  /// Takes the identifiers, priorities and test mode of the ad configuration.
  void Configure(const AdsConfig& config);

  void Awake() override;
  /// Starts both networks and the preload sequence.
  void Start() override;
  void OnDestroy() override;

  /// Shows an interstitial of the priority network, else the other; with neither, loads both
  /// networks' interstitials and rewarded videos.
  void ShowInterstitial();
  /// The same for a rewarded video; a network-B reward goes to the reward dispatcher.
  void ShowRewarded();
  /// Loads and shows a standard banner at the top edge.
  void ShowBanner();
  /// Loads and shows a medium rectangle at the top right.
  void ShowBigBanner();

 private:
  engine::Sequence LoadAds();
  void LoadMissing();
  bool Online() const;
};
