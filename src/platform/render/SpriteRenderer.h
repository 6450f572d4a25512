#pragma once

#include <string>

#include "platform/render/Renderer.h"

namespace engine {

class Texture;

/// A picture in the world (a coin, a sign), `size` metres, centred on its object, tinted by
/// `color`. A y turn narrows it (a spinning coin).
class SpriteRenderer final : public Renderer {
 public:
  /// The picture's name in the registry, looked up each frame (used when `texture` is null).
  std::string picture;
  /// The picture itself, if not by name; it must outlive the renderer.
  const Texture* texture = nullptr;
  /// Width and height, metres.
  Vec2 size{1, 1};

  void Draw(const RenderContext& context, const Affine2& toScreen) override;
  std::optional<Bounds> LocalBounds() const override;
};

}  // namespace engine
