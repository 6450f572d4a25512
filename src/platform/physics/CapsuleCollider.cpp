#include "platform/physics/CapsuleCollider.h"

#include <cmath>

#include "platform/physics/ShapeFrame.h"

namespace engine {

void CapsuleCollider::CreateShapes(ShapeFrame& frame) const {
  bool vertical = direction == Direction::Vertical;
  float along = std::fabs(vertical ? frame.Scale().y : frame.Scale().x);
  float across = std::fabs(vertical ? frame.Scale().x : frame.Scale().y);
  float r = radius * across;
  if (r < b2_linearSlop) return;
  // Half the distance between the centres of the round ends, in scaled metres.
  float half = std::max(height * along / 2 - r, 0.0f);
  Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
  // The end centres in local metres (unscaled), so the frame's scale places them.
  Vec2 end = along > 0 ? axis * (half / along) : Vec2{};
  b2CircleShape cap;
  cap.m_radius = r;
  cap.m_p = frame.Point(offset + end);
  frame.Add(cap);
  if (half < b2_linearSlop) return;  // as short as it is wide: one disc
  cap.m_p = frame.Point(offset - end);
  frame.Add(cap);
  b2PolygonShape middle;
  middle.SetAsBox(vertical ? r : half, vertical ? half : r, frame.Point(offset), frame.Angle());
  frame.Add(middle);
}

}  // namespace engine
