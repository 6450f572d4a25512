/*
 * Adds a scaled, placed box shape to the frame unless it is too thin.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/physics/ShapeFrame.h"

namespace engine {

void BoxCollider::CreateShapes(ShapeFrame& frame) const {
  // Half sizes, as SetAsBox expects; fabs keeps them positive under a mirroring scale.
  float hx = std::fabs(size.x * frame.Scale().x) / 2;
  float hy = std::fabs(size.y * frame.Scale().y) / 2;
  if (hx < b2_linearSlop || hy < b2_linearSlop) return;  // no area: nothing to collide with
  b2PolygonShape box;
  box.SetAsBox(hx, hy, frame.Point(offset), frame.Angle());
  frame.Add(box);
}

}  // namespace engine
