#include "platform/services/AdNetworkB.h"

#include <utility>

#include "platform/services/AdServer.h"
#include "platform/services/MainThreadDispatcher.h"

namespace engine {
namespace {

struct NetworkState {
  std::vector<std::string> testDeviceIds;
};

NetworkState& S() {
  static NetworkState state;
  return state;
}

}  // namespace

void AdNetworkB::Initialize(std::function<void()> onComplete) {
  MainThreadDispatcher::Post(std::move(onComplete));
}

void AdNetworkB::SetTestDeviceIds(std::vector<std::string> ids) {
  S().testDeviceIds = std::move(ids);
}

bool AdNetworkB::testAds() {
  return !S().testDeviceIds.empty();
}

void AdNetworkB::Reset() {
  S() = NetworkState{};
}

NetworkBAd::NetworkBAd(std::string adUnitId, std::optional<AdFormat> format)
    : adUnitId_(std::move(adUnitId)), format_(format) {}

NetworkBAd::~NetworkBAd() {
  token_->alive = false;
}

void NetworkBAd::Load() {
  if (loading_ || loaded_) return;
  loading_ = true;
  AdServer::Load(AdNetworkId::B, [this, token = token_](bool filled) {
    if (!token->alive) return;
    // An app-open ad is asked for to show at once: the cap answers its load.
    if (format_ == AdFormat::AppOpen && AdServer::Capped(AdFormat::AppOpen)) filled = false;
    loading_ = false;
    loaded_ = filled;
    // Each callback runs from a copy, so it may destroy the object it came from.
    if (filled) {
      promotion_ = AdServer::NextPromotion();
      Post([this] {
        if (auto call = onAdLoaded) call();
      });
    } else {
      Post([this] {
        if (auto call = onAdFailedToLoad) call(AdNetworkB::kNoFill);
      });
    }
  });
}

void NetworkBAd::Post(std::function<void()> call) {
  MainThreadDispatcher::Post([token = token_, call = std::move(call)] {
    if (token->alive) call();
  });
}

bool NetworkBAd::IsLoaded() const {
  return loaded_ && !(format_ && AdServer::Capped(*format_));
}

bool NetworkBAd::OpenOverlay(AdFormat format, std::function<void(bool watched)> onClosed) {
  if (!IsLoaded()) return false;
  FullScreenAd ad{format, "Network B", promotion_, AdNetworkB::testAds(),
                  [token = token_, onClosed = std::move(onClosed)](bool watched) {
                    if (token->alive && onClosed) onClosed(watched);
                  }};
  if (!AdOverlay::Open(std::move(ad))) return false;
  AdServer::Shown(format);
  loaded_ = false;
  return true;
}

}  // namespace engine
