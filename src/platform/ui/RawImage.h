#pragma once

#include "platform/render/Painter.h"
#include "platform/ui/Graphic.h"

namespace engine {

/// A texture drawn as it is (a screen capture), stretched over the element's rectangle.
class RawImage final : public Graphic {
 public:
  /// Not owned: whoever captured it keeps it.
  const Texture* texture = nullptr;
  /// The part of the texture shown, in texture space (0..1, y down).
  Rect uvRect{0, 0, 1, 1};

  void Draw(Painter& painter, const UiNode& node) const override;
};

}  // namespace engine
