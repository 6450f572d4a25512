/*
 * Makes one Box2D circle from the scaled radius and offset, or no fixture when that radius is
 * under Box2D's linear slop.
 */
#include "platform/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/ShapeFrame.h"

namespace engine {

void CircleCollider::CreateShapes(ShapeFrame& frame) const {
  float r = radius * std::max(std::fabs(frame.Scale().x), std::fabs(frame.Scale().y));
  if (r < b2_linearSlop) return;
  b2CircleShape circle;
  circle.m_p = frame.Point(offset);
  circle.m_radius = r;
  frame.Add(circle);
}

}  // namespace engine
