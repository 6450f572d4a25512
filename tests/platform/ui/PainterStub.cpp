// Stands in for the painter until the render layer's own lands: drawing does nothing. Delete
// this file when src/platform/render/Painter.cpp exists.
#include "platform/render/Painter.h"

namespace engine {

struct Painter::Impl {};

Texture::~Texture() = default;

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer), impl_(std::make_unique<Impl>()) {}
Painter::~Painter() = default;
Vec2 Painter::size() const {
  return {1280, 720};
}
void Painter::Clear(Color) {}
void Painter::FillRect(Rect, Color) {}
void Painter::FillPolygon(std::span<const Vec2>, Color) {}
void Painter::FillTriangles(std::span<const Vertex>, const Texture*) {}
void Painter::FillCircle(Vec2, float, Color) {}
void Painter::Line(Vec2, Vec2, float, Color) {}
void Painter::DrawTexture(const Texture&, Rect, Color, float) {}
void Painter::DrawText(std::string_view, Vec2, float, Color, TextAlign, bool) {}
Vec2 Painter::MeasureText(std::string_view text, float sizePixels, bool) {
  return {float(text.size()) * sizePixels * 0.5f, sizePixels};
}
void Painter::PushClip(Rect) {}
void Painter::PopClip() {}

}  // namespace engine
