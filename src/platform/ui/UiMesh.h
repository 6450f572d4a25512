#pragma once

#include <span>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/ui/UiAffine.h"

namespace engine {

// Outlines in an element's own space (y up) and their triangles for the painter.

/// The corners of a rectangle, counter-clockwise from the lower left.
std::vector<Vec2> MeshBox(Rect r);
/// A rectangle with rounded corners (the radius is clamped to half the shorter side).
std::vector<Vec2> MeshRoundedBox(Rect r, float radius);
/// The part of a rectangle a clock hand sweeps through: `amount` 0..1 of a full turn from
/// `origin` (0 bottom, 1 right, 2 top, 3 left). The centre comes first.
std::vector<Vec2> MeshRadial(Rect r, float amount, int origin, bool clockwise);

/// Appends the triangles fanning from the first point over the others, mapped to the screen.
/// Texture coordinates map `uvSource` (local) onto `uvRect` (texture space, 0..1, y down).
void AppendFan(std::vector<Vertex>& out, std::span<const Vec2> points, const UiAffine& toScreen,
               Color color, Rect uvSource, Rect uvRect = {0, 0, 1, 1});

}  // namespace engine
