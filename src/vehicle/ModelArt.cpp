/*
 * Flattens a vehicle model into one list of circles, lines and polygons, and maps a rider's
 * colours onto a portrait look. List order is drawing order, later parts covering earlier ones, so
 * moving a push_back changes what is hidden.
 */
#include "vehicle/ModelArt.h"

using engine::ArtPart;
using engine::Color;
using engine::Vec2;

namespace {

ArtPart Disc(Vec2 centre, float radius, Color c) {
  return {ArtPart::Kind::Circle, {}, centre, radius, c};
}
// The width travels in the field that holds the radius for a circle.
ArtPart Bar(Vec2 a, Vec2 b, float width, Color c) {
  return {ArtPart::Kind::Line, {a, b}, {}, width, c};
}

// The race's wheel: tyre, rim, the tyre's lighter inside, three spokes and the hub.
void Wheel(std::vector<ArtPart>& parts, const WheelModel& w) {
  const Vec2 c = w.position;
  parts.push_back(Disc(c, w.radius, w.tyreColor));
  // Each smaller disc covers the middle of the last: at radius 0.5 the rim shows only between 0.3
  // and 0.36.
  parts.push_back(Disc(c, w.radius * 0.72f, w.rimColor));
  parts.push_back(Disc(c, w.radius * 0.6f, w.tyreColor.Scaled(1.6f)));
  // Each bar runs through the centre to both sides, so three angles 60 degrees apart look like six
  // spokes.
  for (float a : {0.0f, 60.0f, 120.0f}) {
    const Vec2 d = Vec2{w.radius * 0.6f, 0}.Rotated(a);
    parts.push_back(Bar(c - d, c + d, 0.025f, w.rimColor));
  }
  parts.push_back(Disc(c, w.radius * 0.15f, w.rimColor));
}

}  // namespace

std::vector<ArtPart> VehicleModelArt(const VehicleModel& m) {
  std::vector<ArtPart> parts;
  parts.push_back(Bar(m.exhaust, m.exhaust + Vec2{0.45f, 0.1f}, 0.07f, Color::Hex(0x9aa1aa)));
  Wheel(parts, m.rearWheel);
  Wheel(parts, m.frontWheel);
  parts.push_back(
      Disc({m.rearFork.pivot.x + 0.2f, m.rearFork.pivot.y + 0.06f}, 0.16f, Color::Hex(0x3a3d44)));
  for (size_t i = 0; i < m.framePolygons.size(); ++i) {
    // Only the first polygon takes the frame colour; an empty list adds nothing.
    parts.push_back(
        {ArtPart::Kind::Polygon, m.framePolygons[i], {}, 0, i == 0 ? m.frameColor : m.trimColor});
  }
  parts.push_back(Bar(m.frontFork.pivot, m.leftHandIK, 0.05f, Color::Hex(0x2a2d34)));
  parts.push_back(
      Bar(m.frontFork.pivot, m.frontWheel.position, m.frontFork.width, m.frontFork.color));
  // Added last so the rear fork lies over the wheel and the frame.
  parts.push_back(Bar(m.rearFork.pivot, m.rearWheel.position, m.rearFork.width, m.rearFork.color));
  return parts;
}

engine::RiderLook RiderModelLook(const RiderModel& rider) {
  engine::RiderLook look;
  look.skin = rider.skin;
  look.hair = rider.hair;
  look.helmet = rider.helmet;
  look.accent = rider.suitTrim;
  look.shirt = rider.suit;
  return look;
}
