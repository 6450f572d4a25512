#pragma once

#include <string>

namespace engine {

/// What a network-A show came to.
enum class ShowResult { Failed, Skipped, Finished };

/// Receives network A's callbacks, on the main thread.
class AdNetworkAListener {
 public:
  virtual ~AdNetworkAListener() = default;
  /// A placement has an ad ready.
  virtual void OnNetworkAAdsReady(const std::string& placement) = 0;
  /// A placement failed to load.
  virtual void OnNetworkAAdsDidError(const std::string& message) = 0;
  virtual void OnNetworkAAdsDidStart(const std::string& placement) = 0;
  /// A show ended: watched to the end, closed early, or not shown at all.
  virtual void OnNetworkAAdsDidFinish(const std::string& placement, ShowResult result) = 0;
};

/// Offline ad network A: once started, each placement of the server's list loads by itself, and
/// again after each show. A rewarded placement closed before its reward is earned finishes as
/// skipped.
class AdNetworkA {
 public:
  /// Starts the network for a game; its placements begin loading. Later calls do nothing.
  static void Initialize(const std::string& gameId, bool testMode);
  static void AddListener(AdNetworkAListener* listener);
  static void RemoveListener(AdNetworkAListener* listener);
  /// Loads a placement again (after a failure); nothing while it loads or is ready.
  static void Load(const std::string& placement);
  /// Whether a placement has an ad to show now: an interstitial the server caps has none.
  static bool IsReady(const std::string& placement);
  /// Shows a ready placement: started at once, finished when it closes. A placement that isn't
  /// ready (or is capped) finishes as failed.
  static void Show(const std::string& placement);
  /// Back to unstarted, without listeners.
  static void Reset();
};

}  // namespace engine
