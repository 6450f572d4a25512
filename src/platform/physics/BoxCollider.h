#pragma once

#include "platform/physics/Collider.h"

namespace engine {

/// A rectangle centred on `offset`, turned with its object.
class BoxCollider final : public Collider {
 public:
  /// Width and height in the object's local axes, metres.
  Vec2 size{1, 1};

 protected:
  bool ShapeChanged() const override { return size != kept_; }
  void KeepShape() override { kept_ = size; }
  void CreateShapes(ShapeFrame& frame) const override;

 private:
  Vec2 kept_;
};

}  // namespace engine
