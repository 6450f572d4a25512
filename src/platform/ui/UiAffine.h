#pragma once

#include <cmath>
#include <optional>

#include "platform/core/Math.h"

namespace engine {

/// A 2D affine map: p' = (a x + c y + tx, b x + d y + ty). UI layout chains these from an
/// element's own space to screen pixels.
struct UiAffine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// Maps a direction (no translation).
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  /// The map that applies `o` first, then this.
  constexpr UiAffine operator*(const UiAffine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  /// The inverse map; nothing when the map squashes space flat (a zero scale).
  std::optional<UiAffine> Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return UiAffine{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }

  static constexpr UiAffine Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr UiAffine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  /// Counter-clockwise by `degrees` (y up).
  static UiAffine Rotation(float degrees) {
    float cs = std::cos(degrees * kDeg2Rad), sn = std::sin(degrees * kDeg2Rad);
    return {cs, sn, -sn, cs, 0, 0};
  }
};

}  // namespace engine
