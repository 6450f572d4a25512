#include "platform/ui/EventTrigger.h"

namespace engine {

UiEvent<>& EventTrigger::On(PointerEventType type) {
  for (Entry& e : entries) {
    if (e.type == type) return e.callback;
  }
  entries.push_back({type, {}});
  return entries.back().callback;
}

bool EventTrigger::HandlesPress() const {
  for (const Entry& e : entries) {
    if (e.type == PointerEventType::Down || e.type == PointerEventType::Up ||
        e.type == PointerEventType::Click)
      return true;
  }
  return false;
}

bool EventTrigger::HandlesDrag() const {
  for (const Entry& e : entries) {
    if (e.type == PointerEventType::BeginDrag || e.type == PointerEventType::Drag ||
        e.type == PointerEventType::EndDrag)
      return true;
  }
  return false;
}

void EventTrigger::OnPointer(PointerEventType type, const PointerEvent&) {
  // Over a copy: a callback may change the entries.
  auto snapshot = entries;
  for (const Entry& e : snapshot) {
    if (e.type == type) e.callback.Invoke();
  }
}

}  // namespace engine
