#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace engine {
class Animation;
class Animator;
}  // namespace engine

/// Plays a named state on its object's animation whenever it is enabled, and another on
/// request (a button's "selected" look).
class AnimationScript final : public engine::Behaviour {
 public:
  AnimationScript();

  /// Taken from the same object when enabled: the controller if there is one, else the legacy
  /// animation.
  engine::Animator* animator = nullptr;
  engine::Animation* animation = nullptr;
  /// Played when enabled.
  std::string stateName;
  /// Played by `selectanimationplay`.
  std::string selectedstatename;

  void OnEnable() override;
  void selectanimationplay();

 private:
  void PlayState(const std::string& state);
};
