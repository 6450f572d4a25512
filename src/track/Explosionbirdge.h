#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"

namespace engine {
struct AudioClip;
class Collider;
class Rigidbody;
}  // namespace engine

/// A collapsing bridge plank: once the vehicle has left it, it blows up or quietly drops. It
/// has a solid collider to ride on and a trigger box above it that notices the vehicle leave.
class Explosionbirdge final : public engine::Behaviour {
 public:
  enum class ExplosionType { bridge = 0, bridgenoExplosion = 1 };

  Explosionbirdge();

  /// The effect of an exploding plank.
  engine::Prefab explosionParticle;
  /// The sound of an exploding plank.
  std::shared_ptr<const engine::AudioClip> explosionSound;
  /// Explode at once, or drop silently after `delayCall`.
  ExplosionType esType = ExplosionType::bridge;
  /// Delay of a silent drop, seconds.
  float delayCall = 0;
  /// An exploding plank bumps the vehicle.
  bool enableforceToPlayer = true;

  /// Starts the plank's fall (once).
  void ActivateFall();

  void Start() override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Sequence fallobj();
  engine::Sequence DealyActive();
  engine::Sequence RemoveSolidLater();
  void Release();

  engine::Rigidbody* body = nullptr;
  engine::Collider* boxCollider = nullptr;   // the trigger
  engine::Collider* meshCollider = nullptr;  // the deck
  bool falling = false;
};
