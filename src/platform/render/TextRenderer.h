#pragma once

#include <string>

#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"

namespace engine {

/// Text in the world (a sign, a level number), upright, centred vertically on its object.
class TextRenderer final : public Renderer {
 public:
  /// What it says (UTF-8; "\n" starts a line).
  std::string text;
  /// Height of a line, metres.
  float size = 0.6f;
  /// Which end of the text sits on the object.
  TextAlign align = TextAlign::Center;
  /// The bold face.
  bool bold = true;

  void Draw(const RenderContext& context, const Affine2& toScreen) override;
};

}  // namespace engine
