#pragma once

#include "platform/physics/Collider.h"

namespace engine {

/// A disc centred on `offset`; the larger of the object's x and y scales sizes it.
class CircleCollider final : public Collider {
 public:
  /// Metres.
  float radius = 0.5f;

 protected:
  void DescribeShape(std::vector<float>& out) const override;
  void CreateShapes(ShapeFrame& frame) const override;
};

}  // namespace engine
