#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/render/Painter.h"
#include "platform/render/Pictures.h"

namespace engine {

std::optional<Bounds> SpriteRenderer::LocalBounds() const {
  return Bounds{size * -0.5f, size * 0.5f};
}

void SpriteRenderer::Draw(const RenderContext& context, const Affine2& toScreen) {
  // By name each frame: a registry entry may be replaced, so a kept pointer could dangle.
  const Texture* t = texture ? texture : Pictures::Get(picture);
  if (!t) return;
  Vec2 centre = toScreen.Apply({0, 0});
  Vec2 across = toScreen.ApplyVector({size.x, 0});
  Vec2 up = toScreen.ApplyVector({0, size.y});
  float w = across.Length(), h = up.Length();
  if (w < 0.5f || h < 0.5f) return;
  // Screen y points down, so the screen angle of the local x axis is clockwise.
  float angle = std::atan2(across.y, across.x) * kRad2Deg;
  if (std::fabs(angle) < 0.01f) angle = 0;
  context.painter.DrawTexture(*t, {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, materialColor(),
                              angle);
}

}  // namespace engine
