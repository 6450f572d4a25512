#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class Animator;
}
class Motorcycle_Controller;

/// Drives the vehicle's own animation (pedals, suspension look) with the rider's movement values.
class Pedals final : public engine::Behaviour {
 public:
  void Start() override;
  void FixedUpdate() override;

  engine::Animator* anim = nullptr;
  float currentvelocity = 0;

 private:
  Motorcycle_Controller* mc = nullptr;
};
