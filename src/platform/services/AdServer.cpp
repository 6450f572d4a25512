#include "platform/services/AdServer.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <utility>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/AdNetworkA.h"
#include "platform/services/AdNetworkB.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/MainThreadDispatcher.h"

namespace engine {
namespace {

// Load delays come from a generator of their own, so ads never shift the game's random rolls.
constexpr uint32_t kDelaySeed = 20240611;

struct PendingLoad {
  double dueAt;
  AdNetworkId network;
  std::function<void(bool)> done;
};

struct ServerState {
  AdServerSettings settings;
  std::vector<PendingLoad> pending;  // in the order started
  std::mt19937 delays{kDelaySeed};
  size_t nextPromotion = 0;
  std::optional<double> lastPromotionAt;  // real seconds of the last capped format shown
};

ServerState& S() {
  static ServerState state;
  return state;
}

bool Fills(AdNetworkId network) {
  switch (S().settings.fill) {
    case AdFillMode::Fill:
      return true;
    case AdFillMode::None:
      return false;
    case AdFillMode::FailB:
      return network == AdNetworkId::A;
  }
  return false;
}

bool CountsForCap(AdFormat format) {
  return format == AdFormat::Interstitial || format == AdFormat::AppOpen;
}

}  // namespace

std::optional<AdFillMode> ParseAdFillMode(std::string_view text) {
  if (text == "fill") return AdFillMode::Fill;
  if (text == "none") return AdFillMode::None;
  if (text == "fail-b") return AdFillMode::FailB;
  return std::nullopt;
}

void AdServer::Configure(AdServerSettings settings) {
  S() = ServerState{};
  S().settings = std::move(settings);
  MainThreadDispatcher::Clear();
  AdOverlay::Reset();
  AdNetworkA::Reset();
  AdNetworkB::Reset();
}

const AdServerSettings& AdServer::settings() {
  return S().settings;
}

void AdServer::AttachTo(World& world) {
  world.AddFrameHook(FramePhase::PollInput, [] { Poll(); });
}

void AdServer::Poll() {
  const double now = Time::realtimeSinceStartup();
  auto& pending = S().pending;
  const auto firstDue =
      std::stable_partition(pending.begin(), pending.end(),
                            [&](const auto& load) { return load.dueAt > now + kTimeEpsilon; });
  std::vector<PendingLoad> due(std::make_move_iterator(firstDue),
                               std::make_move_iterator(pending.end()));
  pending.erase(firstDue, pending.end());
  std::stable_sort(due.begin(), due.end(),
                   [](const PendingLoad& a, const PendingLoad& b) { return a.dueAt < b.dueAt; });
  for (PendingLoad& load : due) load.done(Fills(load.network));
  MainThreadDispatcher::Drain();
}

void AdServer::Load(AdNetworkId network, std::function<void(bool filled)> done) {
  ServerState& s = S();
  const double low = s.settings.loadSecondsMin;
  const double high = std::max(low, s.settings.loadSecondsMax);
  const double fraction = double(s.delays()) / 4294967296.0;
  s.pending.push_back(
      {Time::realtimeSinceStartup() + low + (high - low) * fraction, network, std::move(done)});
}

size_t AdServer::LoadsUnderWay() {
  return S().pending.size();
}

HousePromotion AdServer::NextPromotion() {
  ServerState& s = S();
  if (s.settings.promotions.empty()) return {"Ridgeflip", 0, {}, std::nullopt};
  return s.settings.promotions[s.nextPromotion++ % s.settings.promotions.size()];
}

bool AdServer::Capped(AdFormat format) {
  const ServerState& s = S();
  if (!CountsForCap(format)) return false;
  const double now = Time::realtimeSinceStartup();
  if (now + kTimeEpsilon < s.settings.graceSeconds) return true;
  return s.lastPromotionAt && now + kTimeEpsilon < *s.lastPromotionAt + s.settings.capSeconds;
}

void AdServer::Shown(AdFormat format) {
  if (CountsForCap(format)) S().lastPromotionAt = Time::realtimeSinceStartup();
}

}  // namespace engine
