#include "platform/ui/RectTransform.h"

#include "platform/core/Transform.h"

namespace engine {

Vec2 RectTransform::anchoredPosition() const {
  return transform().localPosition().xy();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  transform().SetLocalPosition({position, transform().localPosition().z});
}

void RectTransform::Stretch(float margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {-2 * margin, -2 * margin};
  // The inset is even on both sides whatever the pivot.
  SetAnchoredPosition({margin * (1 - 2 * pivot.x), margin * (1 - 2 * pivot.y)});
}

}  // namespace engine
