#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/AdServer.h"
#include "platform/services/AdTestLoop.h"
#include "rewards/AdsConfig.h"
#include "rewards/RewardedAdsManager.h"
#include "rewards/ServicesManager.h"

// Identifiers of a test build: network B's units are named after their placement and index.
inline AdsConfig TestAdsConfig(AdNetworks priority) {
  AdsConfig config;
  config.InterstitialPriority = priority;
  config.RewardedPriority = priority;
  AdIdentifiers& ids = config.ids;
  ids.networkAGameId = "game";
  ids.networkAInterstitialPlacement = "video";
  ids.networkARewardedPlacement = "rewardedVideo";
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    ids.appOpenUnits[i] = "open" + n;
    ids.interstitialUnits[i] = "interstitial" + n;
    ids.rewardedUnits[i] = "rewarded" + n;
    ids.bannerUnits[i] = "banner" + n;
    ids.bigBannerUnits[i] = "big" + n;
  }
  return config;
}

// A world with the ad service and the reward dispatcher, every ad load taking exactly 1 s;
// without a cap unless asked for one.
struct AdsTestScene {
  explicit AdsTestScene(engine::AdFillMode fill, AdNetworks priority = AdNetworks::NetworkA,
                        bool networkAServes = true, double capSeconds = 0,
                        double graceSeconds = 0) {
    engine::Log::ClearRecorded();
    const AdsConfig config = TestAdsConfig(priority);
    engine::AdServerSettings settings = config.ServerSettings(fill);
    settings.loadSecondsMin = settings.loadSecondsMax = 1;
    if (!networkAServes) settings.networkAPlacements.clear();
    settings.capSeconds = capSeconds;
    settings.graceSeconds = graceSeconds;
    engine::AdServer::Configure(settings);
    engine::AdServer::AttachTo(world);
    engine::World::BuildScope scope(world);
    services = world.CreateObject("ServicesManager")->AddComponent<ServicesManager>();
    services->Configure(config);
    dispatcher = world.CreateObject("RewardedAdsManager")->AddComponent<RewardedAdsManager>();
  }

  void Run(double seconds) { RunFor(world, seconds); }
  // Past the first loads, with the app-open ad (if any) seen and closed.
  void Settle() {
    Run(1.1);
    engine::AdOverlay::Close();
    Run(1.0 / 60);
  }
  // Closes the showing ad after `seconds` and delivers what that brings.
  void WatchFor(double seconds) {
    Run(seconds);
    engine::AdOverlay::Close();
    Run(1.0 / 60);
  }
  // Log lines recorded since the scene began that start with `prefix`.
  static int LogLines(const std::string& prefix) {
    int n = 0;
    for (const std::string& line : engine::Log::Recorded()) n += line.starts_with(prefix);
    return n;
  }

  engine::World world;
  ServicesManager* services = nullptr;
  RewardedAdsManager* dispatcher = nullptr;
};
