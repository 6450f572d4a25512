#pragma once

#include "platform/core/Behaviour.h"

/// A box pile: the vehicle entering its trigger scatters the boxes around it.
class boxImpact final : public engine::Behaviour {
 public:
  boxImpact();

  /// Scatter radius, metres (1 from the first frame on).
  float radius = 5;
  /// Scatter force (1 from the first frame on).
  float power = 10;

  /// Throws every box body within `radius` and makes it solid and dynamic.
  void Impact();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
