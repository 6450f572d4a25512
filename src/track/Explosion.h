#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"

namespace engine {
struct AudioClip;
class Transform;
}  // namespace engine

/// An explosive: touched by the vehicle or the ragdoll it blows up, crashes that vehicle and
/// throws the bodies around it. The vehicle frame carries one too, for its crash (`Explode`).
class Explosion final : public engine::Behaviour {
 public:
  Explosion();

  /// Blast radius, metres.
  float radius = 5;
  /// Blast force; vehicle and ragdoll bodies get 30 times this.
  float power = 10;
  /// The blast effect.
  engine::Prefab explosionParticle;
  /// Where the effects appear (this object when unset).
  engine::Transform* particlePosition = nullptr;
  /// Played once on this object's audio source.
  std::shared_ptr<const engine::AudioClip> explosionSound;
  /// Leaves a fire behind.
  bool startFire = false;
  /// Fire effects, one chosen at random.
  std::vector<engine::Prefab> fireParticles;

  /// The blast without a crash request.
  void Explode();

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Effects();
  engine::Sequence ActiveExplosion();
};
