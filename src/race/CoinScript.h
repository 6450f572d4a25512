#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class Transform;
}

/// A coin: the vehicle, or the ragdoll of a bail-out, picks it up once; it spins, rises and
/// shrinks away and is gone a second later.
class CoinScript final : public engine::Behaviour {
 public:
  /// The coin's trigger, switched off at the first pickup.
  engine::Collider* coinCollider = nullptr;
  /// The child "coin" that rises.
  engine::Transform* coinChild = nullptr;

  /// The pickup animation.
  static constexpr float kSpinSeconds = 0.75f;
  static constexpr float kRiseSeconds = 0.7f;
  static constexpr float kRise = 3;  // metres along the child's up
  static constexpr float kShrinkSeconds = 0.9f;
  static constexpr float kShrunkScale = 0.3f;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Sequence Collected();
};
