#pragma once

#include "platform/physics/Collider.h"

namespace engine {

/// A rectangle centred on `offset`, turned with its object.
class BoxCollider final : public Collider {
 public:
  /// Width and height in the object's local axes, metres.
  Vec2 size{1, 1};

 protected:
  void DescribeShape(std::vector<float>& out) const override;
  void CreateShapes(ShapeFrame& frame) const override;
};

}  // namespace engine
