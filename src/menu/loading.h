#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class GameObject;
}

/// The boot splash of the menu scene, shown once per run: the logo for a few seconds, a fade
/// to black, then the menu. Also checks the internet connection on request, with a try-again
/// panel when there is none.
class loading final : public engine::Behaviour {
 public:
  /// The menu root, shown when the splash ends.
  engine::GameObject* Mainmenu = nullptr;
  /// Full-screen fade carrying a `PlayUIAnim`.
  engine::GameObject* fadePanel = nullptr;
  /// Shown while the connection is checked.
  engine::GameObject* networkConnectionTestPanel = nullptr;
  /// No-connection panel with try-again and exit buttons.
  engine::GameObject* networkConnectionTryAgainPanel = nullptr;

  /// The splash has run in this process.
  static bool splashShownOnce;

  /// Freezes game time until the scene has started.
  void Awake() override;
  /// Runs the splash on the first load of the scene; on later loads shows the menu at once.
  void Start() override;

  /// Hides the try-again panel and checks the connection again.
  void NetworkTestTryAgain();
  /// Quits the game.
  void NetworkTestExit();

 private:
  engine::Sequence SplashSequence();
  engine::Sequence MenuAfterSplash();
  engine::Sequence NetworkCheck();
  void ToggleFade();
};
