#include "platform/render/TextRenderer.h"

#include <cmath>

namespace engine {

void TextRenderer::Draw(const RenderContext& context, const Affine2& toScreen) {
  if (text.empty()) return;
  float pixels = size * std::fabs(toScreen.ApplyVector({0, 1}).y);
  if (pixels < 3) return;
  Vec2 anchor = toScreen.Apply({0, 0});
  Vec2 extent = context.painter.MeasureText(text, pixels, bold);
  context.painter.DrawText(text, {anchor.x, anchor.y - extent.y * 0.5f}, pixels, materialColor(),
                           align, bold);
}

}  // namespace engine
