#include "platform/services/InterstitialAd.h"

namespace engine {

void InterstitialAd::Show() {
  if (!OpenOverlay(AdFormat::Interstitial, nullptr)) return;
  Post([this] {
    if (auto call = onAdOpening) call();
  });
}

}  // namespace engine
