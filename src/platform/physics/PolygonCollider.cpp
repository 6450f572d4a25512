#include "platform/physics/PolygonCollider.h"

#include <cmath>

#include "platform/physics/ShapeFrame.h"

namespace engine {
namespace {

// Twice the signed area of a polygon.
float DoubleArea(const b2Vec2* v, int n) {
  float a = 0;
  for (int i = 0; i < n; ++i) a += b2Cross(v[i], v[(i + 1) % n]);
  return a;
}

}  // namespace

void PolygonCollider::CreateShapes(ShapeFrame& frame) const {
  std::vector<b2Vec2> v;
  v.reserve(points.size());
  for (Vec2 p : points) v.push_back(frame.Point(offset + p));
  int n = int(v.size());
  // Box2D takes at most b2_maxPolygonVertices corners: a fan of pieces sharing the first corner
  // covers a longer convex outline.
  for (int start = 1; start + 1 < n; start += b2_maxPolygonVertices - 2) {
    b2Vec2 piece[b2_maxPolygonVertices];
    int count = 0;
    piece[count++] = v[0];
    for (int i = start; i < n && count < b2_maxPolygonVertices; ++i) piece[count++] = v[size_t(i)];
    // Box2D would put a stand-in box in place of a piece without area.
    if (std::fabs(DoubleArea(piece, count)) < 2 * b2_linearSlop * b2_linearSlop) continue;
    b2PolygonShape shape;
    shape.Set(piece, count);
    frame.Add(shape);
  }
}

}  // namespace engine
