#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Affine2.h"
#include "platform/render/Renderer.h"

namespace engine {

class Painter;

/// One flat piece of a drawing made of shapes, metres, y up.
struct ArtPart {
  enum class Kind { Polygon, Circle, Line };
  Kind kind = Kind::Polygon;
  std::vector<Vec2> points;  // polygon outline, or a line's two ends
  Vec2 centre{};             // circle
  float size = 0;            // circle radius, or line width
  Color color;
};

/// Colours of a vehicle drawing.
struct VehicleColors {
  Color body = Color::Hex(0xe8412c);
  Color trim = Color::Hex(0xffffff);
  Color dark = Color::Hex(0x2a2d34);
  Color metal = Color::Hex(0xb9c0ca);
};

/// A dirt bike side-on, facing +x, wheels on y = 0, about 2.2 m long; parts back to front.
std::vector<ArtPart> MotorbikeArt(const VehicleColors& colors = {});
/// A quad side-on, facing +x, wheels on y = 0, about 2.2 m long.
std::vector<ArtPart> QuadArt(const VehicleColors& colors = {});
/// The box the parts cover.
Bounds ArtBounds(const std::vector<ArtPart>& parts);
/// Draws the parts through `toScreen` (metres to pixels).
void DrawArt(Painter& painter, const std::vector<ArtPart>& parts, const Affine2& toScreen);

}  // namespace engine
