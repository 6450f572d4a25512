#include "platform/ui/RectTransform.h"

#include "platform/core/Transform.h"

namespace engine {

Vec2 RectTransform::anchoredPosition() const {
  return transform().localPosition().xy();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  transform().SetLocalPosition({position, transform().localPosition().z});
}

}  // namespace engine
