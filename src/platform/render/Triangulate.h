#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

/// Signed area of a polygon: positive when its points run counter-clockwise (y up).
float PolygonArea(std::span<const Vec2> points);

/// True when every turn of the polygon goes the same way.
bool IsConvex(std::span<const Vec2> points);

/// Splits a simple polygon (convex or not, either winding) into triangles by ear clipping.
/// Returns three indices into `points` per triangle; a degenerate or self-crossing outline
/// gives what could be clipped.
std::vector<int> Triangulate(std::span<const Vec2> points);

}  // namespace engine
