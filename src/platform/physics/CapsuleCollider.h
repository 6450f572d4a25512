#pragma once

#include "platform/physics/Collider.h"

namespace engine {

/// A rectangle with round ends (a limb, a torso), centred on `offset`.
class CapsuleCollider final : public Collider {
 public:
  enum class Direction { Vertical, Horizontal };

  /// Radius of the round ends, metres.
  float radius = 0.5f;
  /// End to end along `direction`, the round ends included, metres.
  float height = 2;
  /// The object's local axis the capsule lies along.
  Direction direction = Direction::Vertical;

 protected:
  void DescribeShape(std::vector<float>& out) const override;
  void CreateShapes(ShapeFrame& frame) const override;
};

}  // namespace engine
