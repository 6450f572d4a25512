#pragma once

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace engine {
class Animator;
}

/// Draws a rider from its animator's humanoid pose (after the limbs were pinned): suit, boots,
/// gloves, helmet.
class RiderFigure final : public engine::Renderer {
 public:
  void Draw(const engine::RenderContext& context, const engine::Affine2& toScreen) override;

  engine::Animator* animator = nullptr;
  float limbWidth = 0.1f;    // metres
  float headRadius = 0.13f;  // metres
  engine::Color skin, helmet, visor, suit, suitTrim, gloves, boots;
};
