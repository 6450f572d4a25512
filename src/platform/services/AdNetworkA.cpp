#include "platform/services/AdNetworkA.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/AdServer.h"
#include "platform/services/MainThreadDispatcher.h"

namespace engine {
namespace {

enum class LoadState { Idle, Loading, Ready };

struct Placement {
  AdPlacement placement;
  LoadState state = LoadState::Idle;
};

struct NetworkState {
  bool initialized = false;
  bool testMode = false;
  std::vector<Placement> placements;
  std::vector<AdNetworkAListener*> listeners;
  // Loads and shows of an earlier start must not reach a later one.
  std::shared_ptr<LifeToken> run = std::make_shared<LifeToken>();
};

NetworkState& S() {
  static NetworkState state;
  return state;
}

Placement* Find(const std::string& id) {
  for (Placement& p : S().placements) {
    if (p.placement.id == id) return &p;
  }
  return nullptr;
}

// Delivers to the listeners registered when the call runs.
template <class Call>
void PostToListeners(Call call) {
  MainThreadDispatcher::Post([run = S().run, call] {
    if (!run->alive) return;
    const std::vector<AdNetworkAListener*> listeners = S().listeners;
    for (AdNetworkAListener* listener : listeners) {
      if (std::ranges::find(S().listeners, listener) != S().listeners.end()) call(*listener);
    }
  });
}

void StartLoad(Placement& p) {
  p.state = LoadState::Loading;
  AdServer::Load(AdNetworkId::A, [run = S().run, id = p.placement.id](bool filled) {
    Placement* placement = run->alive ? Find(id) : nullptr;
    if (!placement) return;
    placement->state = filled ? LoadState::Ready : LoadState::Idle;
    if (filled) {
      PostToListeners([id](AdNetworkAListener& l) { l.OnNetworkAAdsReady(id); });
    } else {
      const std::string message = "No fill for placement " + id;
      PostToListeners([message](AdNetworkAListener& l) { l.OnNetworkAAdsDidError(message); });
    }
  });
}

void PostFinished(const std::string& id, ShowResult result) {
  PostToListeners([id, result](AdNetworkAListener& l) { l.OnNetworkAAdsDidFinish(id, result); });
}

AdFormat FormatOf(const Placement& p) {
  return p.placement.rewarded ? AdFormat::Rewarded : AdFormat::Interstitial;
}

}  // namespace

void AdNetworkA::Initialize(const std::string& gameId, bool testMode) {
  NetworkState& s = S();
  if (s.initialized) return;
  s.initialized = true;
  s.testMode = testMode;
  Log::Line("Network A started for game " + gameId + (testMode ? " in test mode" : ""));
  for (const AdPlacement& p : AdServer::settings().networkAPlacements) {
    s.placements.push_back({p});
  }
  for (Placement& p : s.placements) StartLoad(p);
}

void AdNetworkA::AddListener(AdNetworkAListener* listener) {
  if (listener && std::ranges::find(S().listeners, listener) == S().listeners.end()) {
    S().listeners.push_back(listener);
  }
}

void AdNetworkA::RemoveListener(AdNetworkAListener* listener) {
  std::erase(S().listeners, listener);
}

void AdNetworkA::Load(const std::string& placement) {
  Placement* p = Find(placement);
  if (p && p->state == LoadState::Idle) StartLoad(*p);
}

// A capped placement keeps its ad for later but answers as one without an ad.
bool AdNetworkA::IsReady(const std::string& placement) {
  const Placement* p = Find(placement);
  return p && p->state == LoadState::Ready && !AdServer::Capped(FormatOf(*p));
}

void AdNetworkA::Show(const std::string& placement) {
  Placement* p = Find(placement);
  if (!IsReady(placement) || AdOverlay::IsShowing()) {
    PostFinished(placement, ShowResult::Failed);
    return;
  }
  FullScreenAd ad{FormatOf(*p), "Network A", AdServer::NextPromotion(), S().testMode,
                  [run = S().run, placement](bool watched) {
                    if (!run->alive) return;
                    PostFinished(placement, watched ? ShowResult::Finished : ShowResult::Skipped);
                    if (Placement* shown = Find(placement)) StartLoad(*shown);
                  }};
  p->state = LoadState::Idle;
  AdServer::Shown(ad.format);
  AdOverlay::Open(std::move(ad));
  PostToListeners([placement](AdNetworkAListener& l) { l.OnNetworkAAdsDidStart(placement); });
}

void AdNetworkA::Reset() {
  S().run->alive = false;
  S() = NetworkState{};
}

}  // namespace engine
