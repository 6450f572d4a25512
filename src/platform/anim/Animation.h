#pragma once

#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Behaviour.h"

namespace engine {

/// The simple single-clip player on a scene object. Each frame it moves its clip on by the
/// game frame time, sends its events to the object's behaviours by name and moves the
/// object's transform by the transform channels.
class Animation final : public Behaviour, public AnimationPlayer {
 public:
  /// Plays the default clip whenever enabled.
  bool playAutomatically = true;

  /// This frame's pose channels.
  const Pose& pose() const { return current; }

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  Pose current;
};

}  // namespace engine
