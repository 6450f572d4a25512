#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/services/AdNetworkB.h"

namespace engine {

/// A network-B interstitial: full-screen, closable after 2 s.
class InterstitialAd final : public NetworkBAd {
 public:
  explicit InterstitialAd(std::string adUnitId)
      : NetworkBAd(std::move(adUnitId), AdFormat::Interstitial) {}

  /// Shows the loaded ad; nothing when none is loaded or another ad shows.
  void Show();

  std::function<void()> onAdOpening;
};

}  // namespace engine
