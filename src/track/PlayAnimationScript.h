#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/EventList.h"

namespace engine {
class Animation;
class Animator;
}  // namespace engine

/// Plays a state (or clip) on its object's animation whenever it is enabled; animation events
/// call `PlayAnimationEndEvents` to raise the authored list.
class PlayAnimationScript final : public engine::Behaviour {
 public:
  PlayAnimationScript();

  /// Taken from the same object when enabled.
  engine::Animator* animator = nullptr;
  engine::Animation* animation = nullptr;
  /// State or clip played when enabled.
  std::string stateName;
  engine::EventList animationEndEvent;

  /// Raises `animationEndEvent`.
  void PlayAnimationEndEvents();

  void OnEnable() override;
};
