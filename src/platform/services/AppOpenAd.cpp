#include "platform/services/AppOpenAd.h"

namespace engine {

void AppOpenAd::Show() {
  const char* failure = nullptr;
  if (!IsLoaded()) {
    failure = "The ad is not loaded.";
  } else if (!OpenOverlay(AdFormat::AppOpen, [this](bool) {
               Post([this] {
                 if (auto call = onAdDismissed) call();
               });
             })) {
    failure = "Another ad is showing.";
  }
  if (failure) {
    Post([this, message = std::string(failure)] {
      if (auto call = onAdFailedToPresent) call(message);
    });
    return;
  }
  Post([this] {
    if (auto call = onAdPresented) call();
  });
  Post([this] {
    if (auto call = onAdImpression) call();
  });
  Post([this] {
    if (auto call = onAdPaid) call("USD", 0);
  });
}

}  // namespace engine
