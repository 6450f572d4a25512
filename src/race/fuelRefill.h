#pragma once

#include "platform/core/Behaviour.h"

/// The trigger inside a fuel can: the vehicle driving through it hides the can and fills the
/// tank.
class fuelRefill final : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
