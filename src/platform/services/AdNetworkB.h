#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/services/AdOverlay.h"

namespace engine {

/// Offline ad network B: ad objects made for an ad unit (`InterstitialAd`, `RewardedAd`,
/// `AppOpenAd`, `BannerView`), each loading when asked.
class AdNetworkB {
 public:
  /// The message of every failed load.
  static constexpr const char* kNoFill = "No fill.";

  /// Starts the network; `onComplete` runs on the main thread.
  static void Initialize(std::function<void()> onComplete);
  /// Registers the test devices; with any registered, this machine's ads are marked as test ads.
  static void SetTestDeviceIds(std::vector<std::string> ids);
  /// Whether ads are marked as test ads.
  static bool testAds();
  /// Back to unstarted, without test devices.
  static void Reset();
};

/// What every network-B ad object shares: its ad unit, its load and the callbacks about it. The
/// callbacks run on the main thread; those not yet delivered when the object goes are dropped.
class NetworkBAd {
 public:
  /// `format`: the full-screen kind of ad, nothing for a banner.
  NetworkBAd(std::string adUnitId, std::optional<AdFormat> format);
  ~NetworkBAd();
  NetworkBAd(const NetworkBAd&) = delete;
  NetworkBAd& operator=(const NetworkBAd&) = delete;

  const std::string& adUnitId() const { return adUnitId_; }
  /// Loads an ad after the server's load delay; nothing while loading or loaded.
  void Load();
  /// Whether it holds an ad it would show now: a loaded interstitial or app-open ad the server
  /// caps answers as not loaded, and keeps its ad for later.
  bool IsLoaded() const;
  /// The loaded house promotion.
  const HousePromotion& promotion() const { return promotion_; }

  std::function<void()> onAdLoaded;
  std::function<void(const std::string& message)> onAdFailedToLoad;

 protected:
  /// Runs `call` at the next main-thread drain, unless this object has gone by then.
  void Post(std::function<void()> call);
  /// Shows the loaded ad full-screen, using it up; `onClosed` runs when it closes, unless this
  /// object has gone. False when another ad shows or none is loaded.
  bool OpenOverlay(AdFormat format, std::function<void(bool watched)> onClosed);

 private:
  std::string adUnitId_;
  std::optional<AdFormat> format_;
  HousePromotion promotion_;
  bool loading_ = false;
  bool loaded_ = false;
  std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace engine
