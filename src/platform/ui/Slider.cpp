#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

namespace engine {
namespace {

bool Reversed(Slider::Direction d) {
  return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}

bool Vertical(Slider::Direction d) {
  return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}

float& Axis(Vec2& v, bool vertical) {
  return vertical ? v.y : v.x;
}

}  // namespace

float Slider::normalizedValue() const {
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetValue(float value) {
  if (wholeNumbers) value = std::round(value);
  value_ = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  UpdateVisuals();
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(Lerp(min_, max_, Clamp01(normalized)));
}

void Slider::SetRange(float minValue, float maxValue) {
  min_ = minValue;
  max_ = maxValue;
  SetValue(value_);
}

void Slider::UpdateVisuals() {
  const bool vertical = Vertical(direction), reversed = Reversed(direction);
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    Axis(fill->anchorMin, vertical) = reversed ? 1 - n : 0;
    Axis(fill->anchorMax, vertical) = reversed ? 1 : n;
  }
  if (RectTransform* handle = handleRect.Get()) {
    float at = reversed ? 1 - n : n;
    Axis(handle->anchorMin, vertical) = at;
    Axis(handle->anchorMax, vertical) = at;
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  // The pointer is read along the area the fill or handle moves in, else the slider itself.
  const RectTransform* area = fillRect ? fillRect.Get() : handleRect.Get();
  const GameObject* areaObject =
      area && area->transform().parent() ? &area->transform().parent()->gameObject() : gameObject();
  auto placement = Locate(*areaObject);
  if (!placement) return;
  auto local = placement->ScreenToLocal(screen);
  if (!local) return;
  const Rect& r = placement->rect;
  const bool vertical = Vertical(direction);
  float size = vertical ? r.h : r.w;
  if (size <= 0) return;
  float n = Clamp01(vertical ? (local->y - r.y) / size : (local->x - r.x) / size);
  if (Reversed(direction)) n = 1 - n;
  float before = value_;
  SetNormalizedValue(n);
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::OnPointer(PointerEventType type, const PointerEvent& event) {
  if (!interactable || !CanvasGroup::AllowsInteraction(*gameObject())) return;
  if (type == PointerEventType::Down || type == PointerEventType::BeginDrag ||
      type == PointerEventType::Drag) {
    SetFromPointer(event.position);
  }
}

}  // namespace engine
