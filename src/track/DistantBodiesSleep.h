#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace engine {
class Rigidbody;
}

/// Lets a segment's loose bodies (planks, boxes, barrels) fall asleep at rest while the vehicle
/// is far from them, and keeps them awake while it is near, so what the rider meets moves
/// exactly as it would have had it never slept.
class DistantBodiesSleep final : public engine::Behaviour {
 public:
  /// Along the track, metres between a body and the vehicle beyond which the body may sleep:
  /// well past the screen's edge and a step's travel at any speed.
  static constexpr float kReach = 40;

  void Start() override;
  void FixedUpdate() override;

 private:
  std::vector<engine::Handle<engine::Rigidbody>> bodies_;
};
