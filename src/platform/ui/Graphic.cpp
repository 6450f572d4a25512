#include "platform/ui/Graphic.h"

#include "platform/ui/UiLayout.h"

namespace engine {

Color Graphic::DrawColor(const UiNode& node) const {
  return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
          Clamp01(color.a * stateTint.a * node.alpha)};
}

}  // namespace engine
