#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AdOverlay.h"
#include "platform/services/HousePromotion.h"

namespace engine {

class World;

/// Which loads the house ad server fills.
enum class AdFillMode {
  Fill,   ///< both networks fill
  None,   ///< nothing ever loads: every load fails
  FailB,  ///< network B always fails to load; network A fills
};

/// Reads "fill", "none" or "fail-b"; nullopt for anything else.
std::optional<AdFillMode> ParseAdFillMode(std::string_view text);

/// The two offline networks.
enum class AdNetworkId { A, B };

/// A placement network A serves: its identifier and whether it is a rewarded video.
struct AdPlacement {
  std::string id;
  bool rewarded = false;
};

/// How the house ad server behaves.
struct AdServerSettings {
  AdFillMode fill = AdFillMode::Fill;
  double loadSecondsMin = 0.5;                  ///< shortest load, seconds of real time
  double loadSecondsMax = 1.5;                  ///< longest load, seconds of real time
  std::vector<AdPlacement> networkAPlacements;  ///< the placements network A serves
  std::vector<HousePromotion> promotions;       ///< house promotions, shown in turn
  /// Seconds after a full-screen promotion (interstitial or app-open) shows during which no
  /// other one fills; 0: no cap.
  double capSeconds = 0;
  /// Seconds from the start during which no full-screen promotion fills (a new player's first
  /// minutes); 0: none.
  double graceSeconds = 0;
};

/// The offline server behind both ad networks: it fills their loads with house promotions of the
/// game's own items after a load delay on the platform clock (`Time::realtimeSinceStartup`, the
/// world's virtual clock headless), so runs with ads stay deterministic. Nothing leaves the
/// machine. Like a real network it caps how often full-screen promotions show: within the grace
/// and the cap an interstitial or app-open ad is a no-fill, a rewarded video never is.
class AdServer {
 public:
  /// Starts afresh: every load, queued callback and showing ad is dropped, auto-watch is off and
  /// both networks are back to unstarted.
  static void Configure(AdServerSettings settings);
  static const AdServerSettings& settings();
  /// Polls the server at the world's PollInput: ad callbacks reach the game there.
  static void AttachTo(World& world);
  /// Completes the loads that are due, then runs the main-thread queue.
  static void Poll();

  /// Starts a load for a network; `done` runs at a later poll, told whether the load filled.
  static void Load(AdNetworkId network, std::function<void(bool filled)> done);
  /// Loads started and not yet complete.
  static size_t LoadsUnderWay();
  /// The next house promotion.
  static HousePromotion NextPromotion();

  /// Whether a full-screen ad of this format is held back now: an interstitial or app-open ad
  /// within the grace or within the cap after the last one shown. Never a rewarded video: the
  /// player asks for it.
  static bool Capped(AdFormat format);
  /// Counts a full-screen ad as shown now, for the cap.
  static void Shown(AdFormat format);
};

}  // namespace engine
