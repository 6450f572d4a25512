#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/services/AdNetworkB.h"

namespace engine {

/// A network-B rewarded video: the reward is earned once it has shown for 5 s; closed earlier, it
/// earns nothing. Either way `onAdClosed` follows (after the reward, when earned).
class RewardedAd final : public NetworkBAd {
 public:
  explicit RewardedAd(std::string adUnitId) : NetworkBAd(std::move(adUnitId), AdFormat::Rewarded) {}

  /// Shows the loaded video; nothing when none is loaded or another ad shows.
  void Show();

  std::function<void()> onAdOpening;
  std::function<void()> onUserEarnedReward;
  std::function<void()> onAdClosed;
};

}  // namespace engine
