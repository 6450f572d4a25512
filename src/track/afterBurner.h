#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class ParticleSystem;
}

/// An exhaust flame that burns while the current vehicle accelerates. It reads the race
/// controller's vehicle every frame: a revive replaces it, and none is registered at the start.
class afterBurner final : public engine::Behaviour {
 public:
  /// The effect on its own object.
  engine::ParticleSystem* flame = nullptr;

  void Start() override;
  void Update() override;
};
