#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Behaviour.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

/// The exit prompt, one for the whole run: the back key (Escape, a phone's back) asks whether to
/// quit, in every scene, unless the scene has its own use for the key. While it is open the
/// game stands still; "No" gives back the time scale it found (a paused race stays paused).
class AppExitScript final : public engine::Behaviour {
 public:
  static AppExitScript* instance;
  /// The scene's own use of a back press, asked before the prompt opens; true when it took
  /// the press (the menu goes back a screen, a race pauses first). Set by the scene being built;
  /// every scene clears it as it places the kept components.
  static std::function<bool()> sceneBack;

  /// The prompt, drawn above every scene's screens.
  engine::GameObject* PanelBg = nullptr;
  bool PanelShowed = false;
  /// The prompt's "Yes": the Y key presses it, so a race (where no focus moves over buttons)
  /// can be left from the keyboard. Still waiting for its delay, it takes no key. ("No" is the
  /// back key: the race's panels read N, and would take that press as the prompt closes.)
  engine::Button* yesButton = nullptr;

  void Awake() override;
  void OnDestroy() override;
  /// Reads the back key, and Y while the prompt is up.
  void Update() override;

  /// A back press from any of the keys and buttons that mean it (each counted once a frame):
  /// closes the open prompt, else lets the scene take it, else opens the prompt.
  void BackPressed();
  /// Opens the prompt (also the menu's exit button); not while a scene loads, nor twice.
  void EscapePressed();
  /// True while the prompt is up: the screens under it take no keys.
  static bool PromptOpen() { return instance && instance->PanelShowed; }
  /// Quits the game.
  void Btn_Yes();
  /// Closes the prompt; the time scale it found comes back on the next frame.
  void Btn_No();

 private:
  engine::Sequence RestoreTimeScale();
  bool SceneLoading() const;

  float foundTimeScale_ = 1;
  engine::SequenceHandle restoring_;
  int64_t lastBackFrame_ = -1;
};
