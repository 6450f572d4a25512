#include "platform/render/VehicleArt.h"

#include <algorithm>

#include "platform/render/Painter.h"

namespace engine {
namespace {

ArtPart Poly(std::vector<Vec2> points, Color c) {
  return {ArtPart::Kind::Polygon, std::move(points), {}, 0, c};
}
ArtPart Disc(Vec2 centre, float radius, Color c) {
  return {ArtPart::Kind::Circle, {}, centre, radius, c};
}
ArtPart Bar(Vec2 a, Vec2 b, float width, Color c) {
  return {ArtPart::Kind::Line, {a, b}, {}, width, c};
}

// A wheel: tyre, rim, a darker ring and the hub.
void Wheel(std::vector<ArtPart>& parts, Vec2 centre, float radius, const VehicleColors& c) {
  parts.push_back(Disc(centre, radius, c.dark));
  parts.push_back(Disc(centre, radius * 0.66f, c.metal));
  parts.push_back(Disc(centre, radius * 0.52f, c.dark.Scaled(1.5f)));
  parts.push_back(Disc(centre, radius * 0.2f, c.metal));
}

}  // namespace

std::vector<ArtPart> MotorbikeArt(const VehicleColors& c) {
  std::vector<ArtPart> p;
  Color shade = c.body.Scaled(0.78f);
  p.push_back(Bar({-0.12f, 0.52f}, {-0.78f, 0.34f}, 0.1f, c.dark.Scaled(1.6f)));  // swingarm
  Wheel(p, {-0.78f, 0.34f}, 0.34f, c);
  Wheel(p, {0.8f, 0.34f}, 0.34f, c);
  p.push_back(Bar({-0.2f, 0.55f}, {-0.8f, 0.78f}, 0.08f, c.metal.Scaled(0.8f)));  // exhaust
  p.push_back(
      Poly({{-0.28f, 0.42f}, {0.22f, 0.42f}, {0.3f, 0.74f}, {-0.22f, 0.8f}}, c.dark.Scaled(1.3f)));
  p.push_back(Bar({0.8f, 0.34f}, {0.52f, 1.08f}, 0.08f, c.metal));  // fork
  p.push_back(
      Poly({{-1.02f, 0.9f}, {-0.62f, 0.98f}, {-0.32f, 0.9f}, {-0.6f, 0.84f}}, c.body));  // tail
  p.push_back(Poly({{-0.38f, 0.84f},
                    {0.08f, 1.0f},
                    {0.46f, 1.0f},
                    {0.52f, 0.86f},
                    {0.14f, 0.74f},
                    {-0.3f, 0.72f}},
                   c.body));
  p.push_back(
      Poly({{-0.3f, 0.72f}, {0.14f, 0.74f}, {0.1f, 0.62f}, {-0.2f, 0.62f}}, shade));  // side panel
  p.push_back(
      Poly({{-0.8f, 0.94f}, {-0.06f, 1.05f}, {0.12f, 0.99f}, {-0.72f, 0.87f}}, c.dark));  // seat
  p.push_back(
      Poly({{0.6f, 0.72f}, {1.04f, 0.7f}, {1.1f, 0.64f}, {0.64f, 0.64f}}, c.body));  // mudguard
  p.push_back(
      Poly({{0.5f, 0.98f}, {0.66f, 0.95f}, {0.63f, 0.78f}, {0.5f, 0.8f}}, c.trim));  // plate
  p.push_back(Bar({0.5f, 1.08f}, {0.4f, 1.2f}, 0.06f, c.dark));                      // handlebar
  return p;
}

std::vector<ArtPart> QuadArt(const VehicleColors& c) {
  std::vector<ArtPart> p;
  Color shade = c.body.Scaled(0.78f);
  Wheel(p, {-0.68f, 0.38f}, 0.38f, c);
  Wheel(p, {0.74f, 0.36f}, 0.36f, c);
  p.push_back(Poly({{-0.45f, 0.38f}, {0.45f, 0.38f}, {0.4f, 0.7f}, {-0.4f, 0.7f}},
                   c.dark.Scaled(1.3f)));                          // engine
  p.push_back(Bar({0.36f, 0.7f}, {0.5f, 1.12f}, 0.07f, c.metal));  // steering column
  // Fenders over both wheels, joined by the body.
  p.push_back(Poly({{-1.12f, 0.62f},
                    {-1.05f, 0.84f},
                    {-0.3f, 0.9f},
                    {-0.22f, 0.7f},
                    {-0.5f, 0.78f},
                    {-0.9f, 0.72f}},
                   c.body));
  p.push_back(Poly({{0.3f, 0.72f},
                    {0.38f, 0.88f},
                    {1.08f, 0.84f},
                    {1.16f, 0.62f},
                    {0.95f, 0.7f},
                    {0.55f, 0.74f}},
                   c.body));
  p.push_back(Poly({{-0.4f, 0.7f}, {0.4f, 0.7f}, {0.36f, 0.86f}, {-0.32f, 0.88f}}, shade));
  p.push_back(
      Poly({{-0.62f, 0.9f}, {0.1f, 1.0f}, {0.22f, 0.92f}, {-0.55f, 0.84f}}, c.dark));  // seat
  p.push_back(Bar({-1.1f, 0.92f}, {-0.7f, 0.96f}, 0.05f, c.metal));                    // rear rack
  p.push_back(Bar({0.7f, 0.92f}, {1.08f, 0.9f}, 0.05f, c.metal));                      // front rack
  p.push_back(
      Poly({{1.1f, 0.78f}, {1.2f, 0.76f}, {1.18f, 0.66f}, {1.1f, 0.68f}}, c.trim));  // light
  p.push_back(Bar({0.5f, 1.12f}, {0.38f, 1.2f}, 0.06f, c.dark));                     // handlebar
  return p;
}

Bounds ArtBounds(const std::vector<ArtPart>& parts) {
  Bounds b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  auto grow = [&](Vec2 lo, Vec2 hi) {
    b.min = {std::min(b.min.x, lo.x), std::min(b.min.y, lo.y)};
    b.max = {std::max(b.max.x, hi.x), std::max(b.max.y, hi.y)};
  };
  for (const ArtPart& part : parts) {
    if (part.kind == ArtPart::Kind::Circle) {
      grow(part.centre - Vec2{part.size, part.size}, part.centre + Vec2{part.size, part.size});
      continue;
    }
    float pad = part.kind == ArtPart::Kind::Line ? part.size * 0.5f : 0;
    for (Vec2 q : part.points) grow(q - Vec2{pad, pad}, q + Vec2{pad, pad});
  }
  return b;
}

void DrawArt(Painter& painter, const std::vector<ArtPart>& parts, const Affine2& toScreen) {
  float scale = toScreen.MeanScale();
  std::vector<Vec2> pixels;
  for (const ArtPart& part : parts) {
    switch (part.kind) {
      case ArtPart::Kind::Circle:
        painter.FillCircle(toScreen.Apply(part.centre), part.size * scale, part.color);
        break;
      case ArtPart::Kind::Polygon:
        pixels.clear();
        for (Vec2 q : part.points) pixels.push_back(toScreen.Apply(q));
        painter.FillPolygon(pixels, part.color);
        break;
      case ArtPart::Kind::Line: {
        Vec2 a = toScreen.Apply(part.points[0]), b = toScreen.Apply(part.points[1]);
        float w = part.size * scale;
        painter.Line(a, b, w, part.color);
        painter.FillCircle(a, w * 0.5f, part.color);
        painter.FillCircle(b, w * 0.5f, part.color);
        break;
      }
    }
  }
}

}  // namespace engine
