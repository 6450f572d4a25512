#include "platform/services/RewardedAd.h"

namespace engine {

void RewardedAd::Show() {
  const bool shown = OpenOverlay(AdFormat::Rewarded, [this](bool watched) {
    if (watched) {
      Post([this] {
        if (auto call = onUserEarnedReward) call();
      });
    }
    Post([this] {
      if (auto call = onAdClosed) call();
    });
  });
  if (!shown) return;
  Post([this] {
    if (auto call = onAdOpening) call();
  });
}

}  // namespace engine
