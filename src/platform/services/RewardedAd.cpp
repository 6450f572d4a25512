#include "platform/services/RewardedAd.h"

namespace engine {

void RewardedAd::Show() {
  const bool shown = OpenOverlay(AdFormat::Rewarded, [this](bool watched) {
    if (!watched) return;
    Post([this] {
      if (auto call = onUserEarnedReward) call();
    });
  });
  if (!shown) return;
  Post([this] {
    if (auto call = onAdOpening) call();
  });
}

}  // namespace engine
