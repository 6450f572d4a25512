#pragma once

#include <initializer_list>
#include <span>

#include "platform/render/Painter.h"

namespace engine {

/// Draws in a unit box (0 to 1 across and down, y down) mapped onto a pixel rectangle: the
/// generated pictures are drawn this way, whatever size they are made at.
class Sketch {
 public:
  Sketch(Painter& painter, Rect box) : painter_(painter), box_(box) {}

  /// A unit point in pixels.
  Vec2 P(Vec2 unit) const { return {box_.x + unit.x * box_.w, box_.y + unit.y * box_.h}; }
  /// A unit length in pixels (along the box's width).
  float S(float unit) const { return unit * box_.w; }

  void Poly(std::initializer_list<Vec2> points, Color color) {
    Poly(std::span(points.begin(), points.size()), color);
  }
  void Poly(std::span<const Vec2> points, Color color);
  void Circle(Vec2 centre, float radius, Color color);
  void Ellipse(Vec2 centre, Vec2 radii, Color color);
  /// A band between two radii, from `fromDegrees` to `toDegrees` (clockwise on screen from +x).
  void Arc(Vec2 centre, float innerRadius, float outerRadius, float fromDegrees, float toDegrees,
           Color color);
  /// A line with round ends.
  void Line(Vec2 a, Vec2 b, float width, Color color);
  void RoundRect(Rect unit, float radius, Color color);

  Painter& painter() { return painter_; }

 private:
  Painter& painter_;
  Rect box_;
};

/// A five-pointed star's outline (ten points, the first at the top), unit box coordinates.
void StarPoints(Vec2 centre, float outer, float inner, Vec2 out[10]);

}  // namespace engine
