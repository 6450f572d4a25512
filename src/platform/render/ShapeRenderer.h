#pragma once

#include <vector>

#include "platform/render/Renderer.h"

namespace engine {

enum class ShapeKind { Rectangle, Circle, Polygon, Line };

/// A flat-coloured shape in the object's local metres: a rectangle, a circle, a polygon
/// (convex or not) or a thick polyline.
class ShapeRenderer final : public Renderer {
 public:
  ShapeKind kind() const { return kind_; }
  /// A `size` rectangle centred on `centre`.
  void SetRectangle(Vec2 size, Vec2 centre = {});
  /// A circle of `radius` metres.
  void SetCircle(float radius, Vec2 centre = {});
  /// A filled simple polygon, points in order.
  void SetPolygon(std::vector<Vec2> points);
  /// A line through `points`, `width` metres thick.
  void SetLine(std::vector<Vec2> points, float width);
  /// The shape's outline (rectangle corners, polygon or line points).
  const std::vector<Vec2>& points() const { return points_; }

  void Draw(const RenderContext& context, const Affine2& toScreen) override;
  std::optional<Bounds> LocalBounds() const override;

 private:
  ShapeKind kind_ = ShapeKind::Rectangle;
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  std::vector<int> triangles_{0, 1, 2, 0, 2, 3};
  Vec2 centre_{};
  float radius_ = 0.5f;
  float width_ = 0.1f;
};

}  // namespace engine
