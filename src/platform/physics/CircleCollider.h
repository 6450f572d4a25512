#pragma once

#include "platform/physics/Collider.h"

namespace engine {

/// A disc centred on `offset`; the larger of the object's x and y scales sizes it.
class CircleCollider final : public Collider {
 public:
  /// Metres.
  float radius = 0.5f;

 protected:
  bool ShapeChanged() const override { return radius != kept_; }
  void KeepShape() override { kept_ = radius; }
  void CreateShapes(ShapeFrame& frame) const override;

 private:
  float kept_ = 0;
};

}  // namespace engine
