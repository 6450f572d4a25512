#pragma once

#include <cmath>

#include "platform/core/Math.h"

namespace engine {

/// A 2D affine map: p' = (a·x + c·y + tx, b·x + d·y + ty). Maps an object's local metres to
/// world metres, or world metres to screen pixels.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// Maps a direction (no translation).
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  /// This map after `inner`: (this ∘ inner)(p) = this(inner(p)).
  constexpr Affine2 operator*(const Affine2& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  /// How much lengths grow on average (the square root of the area scale).
  float MeanScale() const { return std::sqrt(std::fabs(a * d - b * c)); }
  /// True when x and y axes stay axis-aligned (no rotation or shear).
  bool IsAxisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }

  static constexpr Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  /// Counter-clockwise by `degrees` (y up).
  static Affine2 Rotation(float degrees) {
    float cs = std::cos(degrees * kDeg2Rad), sn = std::sin(degrees * kDeg2Rad);
    return {cs, sn, -sn, cs, 0, 0};
  }
};

}  // namespace engine
