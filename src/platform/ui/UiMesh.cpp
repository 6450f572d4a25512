/*
 * Builds outlines as point lists in an element's own space and turns them into triangles. The
 * outline functions do no mapping; AppendFan applies the screen transform and the texture
 * coordinates. The first point is the hub of the fan, so the whole outline must be visible from
 * it: a box can start at a corner, but a radial part needs the centre.
 */
#include "platform/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kCornerSegments = 6;

// Where a ray from the rectangle's centre at `degrees` leaves it.
Vec2 RayToEdge(Rect r, float degrees) {
  Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  float cs = std::cos(degrees * kDeg2Rad), sn = std::sin(degrees * kDeg2Rad);
  // A ray along an axis never meets the sides parallel to it; the huge value lets the other
  // distance win.
  float tx = std::fabs(cs) > 1e-6f ? (r.w / 2) / std::fabs(cs) : 1e30f;
  float ty = std::fabs(sn) > 1e-6f ? (r.h / 2) / std::fabs(sn) : 1e30f;
  float t = std::min(tx, ty);
  return {centre.x + cs * t, centre.y + sn * t};
}

}  // namespace

std::vector<Vec2> MeshBox(Rect r) {
  return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
}

std::vector<Vec2> MeshRoundedBox(Rect r, float radius) {
  radius = std::min(radius, std::min(std::fabs(r.w), std::fabs(r.h)) / 2);
  if (radius <= 0) return MeshBox(r);
  std::vector<Vec2> points;
  const Vec2 centres[4] = {{r.x + r.w - radius, r.y + radius},
                           {r.x + r.w - radius, r.y + r.h - radius},
                           {r.x + radius, r.y + r.h - radius},
                           {r.x + radius, r.y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    float start = -90.0f + 90.0f * float(corner);  // lower right first, counter-clockwise
    // Both ends are included: 7 points per corner, 15 degrees apart, 28 in all.
    for (int i = 0; i <= kCornerSegments; ++i) {
      float a = (start + 90.0f * float(i) / kCornerSegments) * kDeg2Rad;
      points.push_back(
          {centres[corner].x + std::cos(a) * radius, centres[corner].y + std::sin(a) * radius});
    }
  }
  return points;
}

std::vector<Vec2> MeshRadial(Rect r, float amount, int origin, bool clockwise) {
  amount = Clamp01(amount);
  if (amount <= 0) return {};
  if (amount >= 1) return MeshBox(r);
  const float start = -90.0f + 90.0f * float(origin & 3);  // bottom, right, top, left
  const float sweep = amount * 360.0f;
  const float direction = clockwise ? -1.0f : 1.0f;
  // The corners the hand passes, by how far along the sweep it reaches them.
  std::vector<float> stops{0.0f};
  const Vec2 half{r.w / 2, r.h / 2};
  const Vec2 corners[4] = {
      {half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
  for (const Vec2& c : corners) {
    float angle = std::atan2(c.y, c.x) * kRad2Deg;
    // Clockwise from the top (start 90), a square's upper-right corner at 45 degrees lies 45
    // along. With amount 0.25 the sweep is 90, so the outline is centre, top, that corner, right.
    float along = WrapAngle360(direction * (angle - start));
    // Strict limits keep a corner at either end of the sweep from being added twice.
    if (along > 0 && along < sweep) stops.push_back(along);
  }
  // The corners are listed counter-clockwise from the upper right, not in sweep order; unsorted
  // stops would make the fan fold over itself.
  std::sort(stops.begin(), stops.end());
  stops.push_back(sweep);
  std::vector<Vec2> points{{r.x + half.x, r.y + half.y}};
  for (float s : stops) points.push_back(RayToEdge(r, start + direction * s));
  return points;
}

void AppendFan(std::vector<Vertex>& out, std::span<const Vec2> points, const UiAffine& toScreen,
               Color color, Rect uvSource, Rect uvRect) {
  if (points.size() < 3) return;
  auto vertex = [&](Vec2 p) {
    float u = uvSource.w != 0 ? (p.x - uvSource.x) / uvSource.w : 0;
    // Local y is up and texture y is down, so the top edge gets v = 0.
    float v = uvSource.h != 0 ? 1 - (p.y - uvSource.y) / uvSource.h : 0;
    return Vertex{toScreen.Apply(p), color, {uvRect.x + u * uvRect.w, uvRect.y + v * uvRect.h}};
  };
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    out.push_back(vertex(points[0]));
    out.push_back(vertex(points[i]));
    out.push_back(vertex(points[i + 1]));
  }
}

}  // namespace engine
