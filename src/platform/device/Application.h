#pragma once

namespace engine {

/// The running application as the game sees it: a quit asked for by a button ends the main
/// loop after the current frame.
class Application {
 public:
  /// Asks the main loop to end the run.
  static void Quit();
  /// True once a quit was asked for.
  static bool quitRequested();
  /// Forgets a quit request (a new run in the same process).
  static void ClearQuitRequest();
};

}  // namespace engine
