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
  bool ShapeChanged() const override {
    return radius != kept_.radius || height != kept_.height || direction != kept_.direction;
  }
  void KeepShape() override { kept_ = {radius, height, direction}; }
  void CreateShapes(ShapeFrame& frame) const override;

 private:
  struct Kept {
    float radius, height;
    Direction direction;
  };
  Kept kept_{};
};

}  // namespace engine
