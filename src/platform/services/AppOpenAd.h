#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/services/AdNetworkB.h"

namespace engine {

/// A network-B app-open ad: full-screen at start, closable after 2 s, shown once.
class AppOpenAd final : public NetworkBAd {
 public:
  explicit AppOpenAd(std::string adUnitId) : NetworkBAd(std::move(adUnitId), AdFormat::AppOpen) {}

  /// Shows the loaded ad; when it can't, `onAdFailedToPresent` says why.
  void Show();

  std::function<void()> onAdPresented;
  std::function<void()> onAdDismissed;
  std::function<void(const std::string& message)> onAdFailedToPresent;
  std::function<void()> onAdImpression;
  /// What the impression earned: a currency code and micro-units (house ads earn 0).
  std::function<void(const std::string& currency, int64_t valueMicros)> onAdPaid;
};

}  // namespace engine
