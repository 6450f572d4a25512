#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/AdServer.h"
#include "rewards/AdNetworks.h"

/// The ad identifiers supplied with the build.
struct AdIdentifiers {
  /// A network-B placement's ad units, in the order tried.
  using Units = std::array<std::string, 3>;

  std::string networkAGameId;
  std::string networkAInterstitialPlacement;
  std::string networkARewardedPlacement;
  Units appOpenUnits;
  Units interstitialUnits;
  Units rewardedUnits;
  Units bannerUnits;
  Units bigBannerUnits;
  std::vector<std::string> testDeviceIds;  ///< registered with network B in test mode
};

/// The ad configuration "ads.json": identifiers, priorities, test mode and load delays.
struct AdsConfig {
  AdIdentifiers ids;
  AdNetworks InterstitialPriority = AdNetworks::NetworkA;
  AdNetworks RewardedPriority = AdNetworks::NetworkA;
  bool TestMode = false;
  double loadSecondsMin = 0.5;  ///< shortest ad load, seconds
  double loadSecondsMax = 1.5;  ///< longest ad load, seconds

  /// The house ad server's settings for these placements and delays (no promotions yet).
  engine::AdServerSettings ServerSettings(engine::AdFillMode fill) const;
};

/// "ads.json" in the content folder.
std::filesystem::path AdsConfigFilePath();

/// Reads and checks the ad configuration. Throws `engine::ContentError` naming the file, the JSON
/// path and the fault when anything is missing, mistyped, empty or inconsistent.
AdsConfig ReadAdsConfig(const std::filesystem::path& file);
