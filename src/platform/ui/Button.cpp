#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace engine {

bool Button::IsInteractable() const {
  return interactable && CanvasGroup::AllowsInteraction(*gameObject());
}

void Button::Release() {
  if (heldBy_.empty()) return;
  heldBy_.clear();
  onUp.Invoke();
}

void Button::ApplyTint(bool groupsInteractable) {
  Graphic* g = targetGraphic ? targetGraphic.Get() : gameObject()->GetComponent<Graphic>();
  if (!g) return;
  if (!interactable || !groupsInteractable) {
    g->stateTint = disabledColor;
  } else {
    g->stateTint = IsHeld() ? pressedColor : normalColor;
  }
}

void Button::OnPointer(PointerEventType type, const PointerEvent& event) {
  switch (type) {
    case PointerEventType::Down:
      if (!IsInteractable()) return;
      if (std::find(heldBy_.begin(), heldBy_.end(), event.pointerId) != heldBy_.end()) return;
      heldBy_.push_back(event.pointerId);
      if (heldBy_.size() == 1) onDown.Invoke();
      break;
    case PointerEventType::Up: {
      auto it = std::find(heldBy_.begin(), heldBy_.end(), event.pointerId);
      clickArmed_ = false;
      if (it == heldBy_.end()) return;
      heldBy_.erase(it);
      // Only the last finger to let go clicks: two fingers on a button press it once.
      if (!heldBy_.empty()) return;
      clickArmed_ = true;
      onUp.Invoke();
      break;
    }
    case PointerEventType::Click:
      if (clickArmed_ && IsInteractable()) onClick.Invoke();
      clickArmed_ = false;
      break;
    default:
      break;
  }
}

void Button::OnDisable() {
  clickArmed_ = false;
  if (callButtonUpOnDisable) {
    Release();
  } else {
    heldBy_.clear();
  }
}

}  // namespace engine
