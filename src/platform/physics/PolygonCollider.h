#pragma once

#include "platform/physics/Collider.h"

namespace engine {

/// A convex polygon (a ramp, a wedge); points that make it concave are dropped (their hull is
/// used).
class PolygonCollider final : public Collider {
 public:
  /// Corners in the object's local axes, metres, shifted by `offset`.
  std::vector<Vec2> points;

 protected:
  bool ShapeChanged() const override { return points != kept_; }
  void KeepShape() override { kept_ = points; }
  void CreateShapes(ShapeFrame& frame) const override;

 private:
  std::vector<Vec2> kept_;
};

}  // namespace engine
