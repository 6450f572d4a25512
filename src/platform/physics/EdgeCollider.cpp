#include "platform/physics/EdgeCollider.h"

#include <algorithm>

#include "platform/physics/ShapeFrame.h"

namespace engine {

void EdgeCollider::CreateShapes(ShapeFrame& frame) const {
  std::vector<b2Vec2> v;
  v.reserve(points.size());
  for (Vec2 p : points) {
    b2Vec2 q = frame.Point(offset + p);
    // Box2D needs the points of a chain apart.
    if (v.empty() || b2DistanceSquared(v.back(), q) > b2_linearSlop * b2_linearSlop) v.push_back(q);
  }
  if (v.size() < 2) return;
  // Box2D's chain is met from the right of its direction; ours from the left. A mirroring scale
  // swaps the sides once more.
  if (frame.Scale().x * frame.Scale().y > 0) std::reverse(v.begin(), v.end());
  size_t n = v.size();
  // The ends continue straight on, so a body rolling off an end meets no lip.
  b2Vec2 before = 2.0f * v[0] - v[1];
  b2Vec2 after = 2.0f * v[n - 1] - v[n - 2];
  b2ChainShape chain;
  chain.CreateChain(v.data(), int32(n), before, after);
  frame.Add(chain);
}

}  // namespace engine
