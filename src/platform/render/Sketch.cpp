#include "platform/render/Sketch.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

void Sketch::Poly(std::span<const Vec2> points, Color color) {
  std::vector<Vec2> pixels;
  pixels.reserve(points.size());
  for (Vec2 p : points) pixels.push_back(P(p));
  painter_.FillPolygon(pixels, color);
}

void Sketch::Circle(Vec2 centre, float radius, Color color) {
  painter_.FillCircle(P(centre), S(radius), color);
}

void Sketch::Ellipse(Vec2 centre, Vec2 radii, Color color) {
  int n = std::clamp(int(12 + S(std::max(radii.x, radii.y)) * 0.5f), 12, 72);
  std::vector<Vec2> pixels;
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * float(i) / float(n);
    pixels.push_back(P(centre + Vec2{std::cos(a) * radii.x, std::sin(a) * radii.y}));
  }
  painter_.FillPolygon(pixels, color);
}

void Sketch::Arc(Vec2 centre, float innerRadius, float outerRadius, float fromDegrees,
                 float toDegrees, Color color) {
  float span = toDegrees - fromDegrees;
  int n = std::clamp(int(std::fabs(span) / 6), 2, 90);
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (int i = 0; i <= n; ++i) {
    float a = (fromDegrees + span * float(i) / float(n)) * kDeg2Rad;
    Vec2 d{std::cos(a), std::sin(a)};
    vertices.push_back({P(centre + d * innerRadius), color, {}});
    vertices.push_back({P(centre + d * outerRadius), color, {}});
    if (i > 0) {
      int b = (i - 1) * 2;
      indices.insert(indices.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
    }
  }
  painter_.FillIndexed(vertices, indices);
}

void Sketch::Line(Vec2 a, Vec2 b, float width, Color color) {
  painter_.Line(P(a), P(b), S(width), color);
  painter_.FillCircle(P(a), S(width) * 0.5f, color);
  painter_.FillCircle(P(b), S(width) * 0.5f, color);
}

void Sketch::RoundRect(Rect unit, float radius, Color color) {
  Vec2 p = P({unit.x, unit.y});
  painter_.FillRoundedRect({p.x, p.y, S(unit.w), unit.h * box_.h}, S(radius), color);
}

void StarPoints(Vec2 centre, float outer, float inner, Vec2 out[10]) {
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 == 0 ? outer : inner;
    float a = (-90.0f + 36.0f * float(i)) * kDeg2Rad;
    out[i] = centre + Vec2{std::cos(a), std::sin(a)} * r;
  }
}

}  // namespace engine
