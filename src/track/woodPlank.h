#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

/// A plank that drops the first time something tagged `targetTag` enters its trigger.
class woodPlank final : public engine::Behaviour {
 public:
  /// The tag that sets it off.
  std::string targetTag = "Player";
  /// The plank that falls.
  engine::Rigidbody* plankDrop = nullptr;
  /// Impulse on the plank toward the camera (the side-on world has no depth to push into).
  float dropForce = 50;
  /// Start `animator` instead of dropping the plank.
  bool useAnimatorInstead = false;
  engine::Animator* animator = nullptr;
  /// It has gone off.
  bool triggered = false;

  void OnTriggerEnter(engine::Collider& other) override;
};
