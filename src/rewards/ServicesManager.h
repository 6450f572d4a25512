#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/services/AdNetworkA.h"
#include "platform/services/AppOpenAd.h"
#include "platform/services/BannerView.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedAd.h"
#include "rewards/AdNetworks.h"
#include "rewards/AdsConfig.h"

/// The ad service: owns both ad networks for the whole run, preloads their ads, shows an app-open
/// ad at start, shows interstitials and rewarded videos on request (the priority network first,
/// then the other) and places the two banner slots. Network B's placements each walk a waterfall
/// of three ad units. One lives for the whole run, reached as `instance`; it keeps its object
/// across scene loads and a later one destroys its own object at once.
class ServicesManager final : public engine::Behaviour, public engine::AdNetworkAListener {
 public:
  /// The live ad service.
  static ServicesManager* instance;

  AdNetworks InterstitialPriority = AdNetworks::NetworkA;  ///< tried first for interstitials
  AdNetworks RewardedPriority = AdNetworks::NetworkA;      ///< tried first for rewarded videos
  bool TestMode = false;  ///< test devices for network B, network A in test mode
  AdIdentifiers ids;

  // The ad unit each network-B placement is trying, 0 to 2.
  int CurrentAppOpen = 0;
  int CurrentInterstitial = 0;
  int CurrentRewarded = 0;
  int CurrentBanner = 0;
  int CurrentBigBanner = 0;

  std::unique_ptr<engine::BannerView> bigBanner;
  std::unique_ptr<engine::BannerView> bottomBanner;
  std::unique_ptr<engine::InterstitialAd> interstitial;
  std::unique_ptr<engine::RewardedAd> rewarded;
  std::unique_ptr<engine::AppOpenAd> appOpenAd;

  /// True while no network has a rewarded video: requesters show their "no video" panel instead
  /// of asking for one.
  bool notAvailable = false;

  /// Takes the identifiers, priorities and test mode of the ad configuration.
  void Configure(const AdsConfig& config);

  void Awake() override;
  /// Registers the test devices in test mode, then starts both networks.
  void Start() override;
  void OnDestroy() override;

  /// Starts both networks and loads the app-open ad, an interstitial and a rewarded video.
  void InitializeAllAds();
  void LoadAppOpenNetworkB();
  void LoadNetworkBInterstitial();
  void LoadNetworkBRewarded();

  /// Shows an interstitial now if a network has one ready.
  void RequestInterstitial();
  /// Shows a rewarded video now if a network has one ready; false when none was shown.
  bool RequestRewarded();
  void RequestNetworkAInterstitial();
  void RequestNetworkBInterstitial();
  bool RequestNetworkARewarded();
  bool RequestNetworkBRewarded();

  /// Loads and shows the medium rectangle at the top right.
  void RequestBigBannerNetworkB();
  /// Loads and shows the standard banner at the top edge.
  void RequestBottomBannerNetworkB();
  /// Destroys both banners.
  void HideAllBannerViews();

  void OnNetworkAAdsReady(const std::string& placement) override;
  void OnNetworkAAdsDidError(const std::string& message) override;
  void OnNetworkAAdsDidStart(const std::string& placement) override;
  void OnNetworkAAdsDidFinish(const std::string& placement, engine::ShowResult result) override;
};
