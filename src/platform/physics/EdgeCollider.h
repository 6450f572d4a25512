#pragma once

#include "platform/physics/Collider.h"

namespace engine {

/// A line of connected segments (terrain), smooth across its joins. One-sided: solid to the
/// right of the way the points run, so a ground line drawn in +x is met from above and passed
/// through from below (rays meet it from either side). It has no area, so it gives a body no
/// mass.
class EdgeCollider final : public Collider {
 public:
  /// Points in order along the surface, in the object's local axes, metres, shifted by `offset`.
  std::vector<Vec2> points;

 protected:
  bool ShapeChanged() const override { return points != kept_; }
  void KeepShape() override { kept_ = points; }
  void CreateShapes(ShapeFrame& frame) const override;

 private:
  std::vector<Vec2> kept_;
};

}  // namespace engine
