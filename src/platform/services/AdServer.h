#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  std::vector<std::string> promotions;          ///< house promotions, shown in turn
};

/// The offline server behind both ad networks: it fills their loads with house promotions of the
/// game's own items after a load delay on the platform clock (`Time::realtimeSinceStartup`, the
/// world's virtual clock headless), so runs with ads stay deterministic. Nothing leaves the
/// machine.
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
  /// The next house promotion's text.
  static std::string NextPromotion();
};

}  // namespace engine
