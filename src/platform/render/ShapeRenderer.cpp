#include "platform/render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Painter.h"
#include "platform/render/Triangulate.h"

namespace engine {

void ShapeRenderer::SetRectangle(Vec2 size, Vec2 centre) {
  kind_ = ShapeKind::Rectangle;
  Vec2 h = size * 0.5f;
  points_ = {centre + Vec2{-h.x, -h.y}, centre + Vec2{h.x, -h.y}, centre + Vec2{h.x, h.y},
             centre + Vec2{-h.x, h.y}};
  triangles_ = {0, 1, 2, 0, 2, 3};
}

void ShapeRenderer::SetCircle(float radius, Vec2 centre) {
  kind_ = ShapeKind::Circle;
  radius_ = radius;
  centre_ = centre;
  points_.clear();
  triangles_.clear();
}

void ShapeRenderer::SetPolygon(std::vector<Vec2> points) {
  kind_ = ShapeKind::Polygon;
  points_ = std::move(points);
  triangles_ = Triangulate(points_);
}

void ShapeRenderer::SetLine(std::vector<Vec2> points, float width) {
  kind_ = ShapeKind::Line;
  points_ = std::move(points);
  width_ = width;
  triangles_.clear();
}

std::optional<Bounds> ShapeRenderer::LocalBounds() const {
  if (kind_ == ShapeKind::Circle) {
    return Bounds{centre_ - Vec2{radius_, radius_}, centre_ + Vec2{radius_, radius_}};
  }
  if (points_.empty()) return std::nullopt;
  Bounds b{points_[0], points_[0]};
  for (Vec2 p : points_) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  if (kind_ == ShapeKind::Line) {
    Vec2 pad{width_, width_};
    b.min -= pad;
    b.max += pad;
  }
  return b;
}

void ShapeRenderer::Draw(const RenderContext& context, const Affine2& toScreen) {
  Painter& painter = context.painter;
  Color fill = materialColor();
  switch (kind_) {
    case ShapeKind::Circle: {
      // An ellipse once squashed or scaled unevenly: transform the outline, not the radius.
      float pixels = radius_ * toScreen.MeanScale();
      int n = std::clamp(int(8 + pixels * 0.25f), 8, 64);
      Vertex ring[65];
      int fan[64 * 3];
      ring[0] = {toScreen.Apply(centre_), fill, {}};
      for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * float(i) / float(n);
        ring[i + 1] = {
            toScreen.Apply(centre_ + Vec2{std::cos(a), std::sin(a)} * radius_), fill, {}};
        fan[i * 3] = 0;
        fan[i * 3 + 1] = 1 + i;
        fan[i * 3 + 2] = 1 + (i + 1) % n;
      }
      painter.FillIndexed(std::span(ring, size_t(n) + 1), std::span(fan, size_t(n) * 3));
      break;
    }
    case ShapeKind::Rectangle:
    case ShapeKind::Polygon: {
      std::vector<Vertex> vertices;
      vertices.reserve(points_.size());
      for (Vec2 p : points_) vertices.push_back({toScreen.Apply(p), fill, {}});
      painter.FillIndexed(vertices, triangles_);
      break;
    }
    case ShapeKind::Line: {
      float width = width_ * toScreen.MeanScale();
      for (size_t i = 0; i + 1 < points_.size(); ++i) {
        painter.Line(toScreen.Apply(points_[i]), toScreen.Apply(points_[i + 1]), width, fill);
      }
      // Round joints so thick bends have no notches.
      if (width > 3) {
        for (size_t i = 1; i + 1 < points_.size(); ++i) {
          painter.FillCircle(toScreen.Apply(points_[i]), width * 0.5f, fill);
        }
      }
      break;
    }
  }
}

}  // namespace engine
