#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class GameObject;
class TweenToggle;
}  // namespace engine

/// A panel's entrance when its object starts: after `delaySec` seconds of game time it opens
/// its tween and switches an object on; its sound plays on its own delay.
class ActivateOnEnable final : public engine::Behaviour {
 public:
  ActivateOnEnable();

  float delaySec = 0;
  /// Toggled after the delay, if set.
  engine::TweenToggle* PanelTweenStart = nullptr;
  bool playSound = false;
  float soundDelaySec = 0;
  /// Switched on after the delay, if set.
  engine::GameObject* objActibve = nullptr;

  void Start() override;
  /// Plays the audio source on the same object.
  void PlaySound();

 private:
  engine::Sequence Activate();
  engine::Sequence SoundLater();
};
