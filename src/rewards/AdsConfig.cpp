#include "rewards/AdsConfig.h"

#include "platform/device/ContentJson.h"
#include "platform/device/Paths.h"

namespace {

using engine::ContentNode;

std::string Identifier(const ContentNode& node) {
  std::string text = node.String();
  if (text.empty()) node.Fail("must not be empty");
  return text;
}

AdIdentifiers::Units Units(const ContentNode& list) {
  if (list.Size() != 3) list.Fail("needs exactly 3 ad units, in the order tried");
  AdIdentifiers::Units units;
  for (size_t i = 0; i < 3; ++i) units[i] = Identifier(list.At(i));
  return units;
}

AdNetworks Network(const ContentNode& node) {
  const std::string name = node.String();
  if (name == "NetworkA") return AdNetworks::NetworkA;
  if (name == "NetworkB") return AdNetworks::NetworkB;
  node.Fail("must be \"NetworkA\" or \"NetworkB\"");
}

double Seconds(const ContentNode& node) {
  const float seconds = node.Float();
  if (seconds < 0) node.Fail("must not be negative");
  return seconds;
}

}  // namespace

engine::AdServerSettings AdsConfig::ServerSettings(engine::AdFillMode fill) const {
  engine::AdServerSettings settings;
  settings.fill = fill;
  settings.loadSecondsMin = loadSecondsMin;
  settings.loadSecondsMax = loadSecondsMax;
  settings.networkAPlacements = {{ids.networkAInterstitialPlacement, false},
                                 {ids.networkARewardedPlacement, true}};
  return settings;
}

std::filesystem::path AdsConfigFilePath() {
  return engine::Paths::ContentPath() / "ads.json";
}

AdsConfig ReadAdsConfig(const std::filesystem::path& file) {
  const engine::ContentDocument document(file);
  const ContentNode root = document.Root();
  root.AllowOnly({"TestMode", "InterstitialPriority", "RewardedPriority", "loadSeconds", "networkA",
                  "networkB"});
  AdsConfig config;
  config.TestMode = root.At("TestMode").Bool();
  config.InterstitialPriority = Network(root.At("InterstitialPriority"));
  config.RewardedPriority = Network(root.At("RewardedPriority"));

  const ContentNode delays = root.At("loadSeconds");
  delays.AllowOnly({"min", "max"});
  config.loadSecondsMin = Seconds(delays.At("min"));
  config.loadSecondsMax = Seconds(delays.At("max"));
  if (config.loadSecondsMax < config.loadSecondsMin) delays.At("max").Fail("must not be below min");

  AdIdentifiers& ids = config.ids;
  const ContentNode a = root.At("networkA");
  a.AllowOnly({"gameId", "interstitialPlacement", "rewardedPlacement"});
  ids.networkAGameId = Identifier(a.At("gameId"));
  ids.networkAInterstitialPlacement = Identifier(a.At("interstitialPlacement"));
  ids.networkARewardedPlacement = Identifier(a.At("rewardedPlacement"));
  // The finish callback tells the two apart by their identifiers.
  if (ids.networkARewardedPlacement == ids.networkAInterstitialPlacement) {
    a.At("rewardedPlacement").Fail("must differ from the interstitial placement");
  }

  const ContentNode b = root.At("networkB");
  b.AllowOnly({"testDeviceIds", "appOpen", "interstitial", "rewarded", "banner", "bigBanner"});
  const ContentNode devices = b.At("testDeviceIds");
  for (size_t i = 0; i < devices.Size(); ++i)
    ids.testDeviceIds.push_back(Identifier(devices.At(i)));
  ids.appOpenUnits = Units(b.At("appOpen"));
  ids.interstitialUnits = Units(b.At("interstitial"));
  ids.rewardedUnits = Units(b.At("rewarded"));
  ids.bannerUnits = Units(b.At("banner"));
  ids.bigBannerUnits = Units(b.At("bigBanner"));
  return config;
}
