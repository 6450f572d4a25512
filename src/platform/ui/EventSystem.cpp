#include "platform/ui/EventSystem.h"

#include <SDL_events.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiLayout.h"

namespace engine {
namespace {

enum class Kind { Press, Drag };

bool Takes(const PointerHandler& h, Kind kind) {
  return kind == Kind::Press ? h.HandlesPress() : h.HandlesDrag();
}

std::vector<Handle<Behaviour>> HandlersOn(const GameObject& object, Kind kind) {
  std::vector<Handle<Behaviour>> out;
  for (Behaviour* b : object.GetComponents<Behaviour>()) {
    auto* h = dynamic_cast<PointerHandler*>(b);
    if (h && b->isActiveAndEnabled() && Takes(*h, kind)) out.emplace_back(b);
  }
  return out;
}

// The nearest object at or above `hit` with handlers of that kind.
GameObject* FindTarget(GameObject* hit, Kind kind) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    if (!HandlersOn(t->gameObject(), kind).empty()) return &t->gameObject();
  }
  return nullptr;
}

void Send(const Handle<GameObject>& target, Kind kind, PointerEventType type,
          const PointerEvent& event) {
  GameObject* object = target.Get();
  if (!object || !object->activeInHierarchy()) return;
  // Over a snapshot: a handler may add, remove or deactivate others.
  for (auto& handle : HandlersOn(*object, kind)) {
    Behaviour* b = handle.Get();
    if (b && b->isActiveAndEnabled()) dynamic_cast<PointerHandler*>(b)->OnPointer(type, event);
  }
}

bool DragsAtOnce(const GameObject& object) {
  for (auto& handle : HandlersOn(object, Kind::Drag)) {
    if (dynamic_cast<PointerHandler*>(handle.Get())->DragsAtOnce()) return true;
  }
  return false;
}

bool CatchesPointer(const GameObject& object) {
  for (Graphic* g : object.GetComponents<Graphic>()) {
    if (g->enabled() && g->raycastTarget) return true;
  }
  return false;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {}

Vec2 EventSystem::ToScreen(Vec2 windowPosition) const {
  Vec2 screen = Canvas::ScreenSize();
  Vec2 window = windowSize_.x > 0 && windowSize_.y > 0 ? windowSize_ : screen;
  return {windowPosition.x * screen.x / window.x, windowPosition.y * screen.y / window.y};
}

GameObject* EventSystem::Raycast(Vec2 windowPosition) const {
  return RaycastScreen(ToScreen(windowPosition));
}

GameObject* EventSystem::RaycastScreen(Vec2 screen) const {
  std::vector<Canvas*> canvases = Canvas::InDrawOrder(world_);
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    std::vector<UiNode> nodes = CollectUi(**c, Canvas::ScreenSize());
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
      if (!n->blocksRaycasts || (n->clip && !n->clip->Contains(screen))) continue;
      if (CatchesPointer(*n->object) && n->placement.Contains(screen)) return n->object;
    }
  }
  return nullptr;
}

void EventSystem::PointerDown(int64_t pointerId, Vec2 windowPosition) {
  Vec2 screen = ToScreen(windowPosition);
  // A down without an up before it: the up was lost, so let go first.
  if (auto it = pointers_.find(pointerId); it != pointers_.end()) {
    Release(pointerId, it->second.position, false);
  }
  Pointer p;
  p.pressPosition = p.position = screen;
  if (GameObject* hit = RaycastScreen(screen)) {
    p.press = FindTarget(hit, Kind::Press);
    p.drag = FindTarget(hit, Kind::Drag);
  }
  pointers_[pointerId] = p;
  Send(p.press, Kind::Press, PointerEventType::Down, {pointerId, screen, screen, {}});
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  if (GameObject* d = it->second.drag.Get(); d && DragsAtOnce(*d)) {
    it->second.dragging = true;
    Send(it->second.drag, Kind::Drag, PointerEventType::BeginDrag, {pointerId, screen, screen, {}});
  }
}

void EventSystem::PointerMove(int64_t pointerId, Vec2 windowPosition) {
  Move(pointerId, ToScreen(windowPosition));
}

void EventSystem::Move(int64_t pointerId, Vec2 screen) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  Pointer& p = it->second;
  PointerEvent e{pointerId, screen, p.pressPosition, screen - p.position};
  p.position = screen;
  if (!p.dragging && p.drag && Vec2::Distance(screen, p.pressPosition) >= dragThreshold) {
    p.dragging = true;
    Handle<GameObject> drag = p.drag;
    if (p.press && p.press.Get() != drag.Get()) {
      // The drag takes the pointer over: the press ends without a click.
      Handle<GameObject> press = p.press;
      p.press = nullptr;
      p.eligibleForClick = false;
      Send(press, Kind::Press, PointerEventType::Up, e);
    }
    Send(drag, Kind::Drag, PointerEventType::BeginDrag, e);
    it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
  }
  if (it->second.dragging) Send(it->second.drag, Kind::Drag, PointerEventType::Drag, e);
}

void EventSystem::PointerUp(int64_t pointerId, Vec2 windowPosition) {
  Release(pointerId, ToScreen(windowPosition), true);
}

void EventSystem::Release(int64_t pointerId, Vec2 screen, bool allowClick) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  if (it->second.position != screen) {
    Move(pointerId, screen);
    it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
  }
  Pointer p = it->second;
  pointers_.erase(it);  // callbacks see the pointer released
  PointerEvent e{pointerId, screen, p.pressPosition, {}};
  if (p.press) {
    Send(p.press, Kind::Press, PointerEventType::Up, e);
    if (allowClick && p.eligibleForClick &&
        FindTarget(RaycastScreen(screen), Kind::Press) == p.press.Get()) {
      Send(p.press, Kind::Press, PointerEventType::Click, e);
    }
  }
  if (p.dragging) Send(p.drag, Kind::Drag, PointerEventType::EndDrag, e);
}

void EventSystem::CancelAll() {
  while (!pointers_.empty()) {
    auto it = pointers_.begin();
    Release(it->first, it->second.position, false);
  }
}

void EventSystem::HandleEvent(const SDL_Event& event) {
  Vec2 window = windowSize_.x > 0 && windowSize_.y > 0 ? windowSize_ : Canvas::ScreenSize();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        PointerDown(PointerEvent::kMousePointer, {float(event.button.x), float(event.button.y)});
      } else {
        PointerUp(PointerEvent::kMousePointer, {float(event.button.x), float(event.button.y)});
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      PointerMove(PointerEvent::kMousePointer, {float(event.motion.x), float(event.motion.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      // Finger positions are fractions of the window.
      Vec2 at{event.tfinger.x * window.x, event.tfinger.y * window.y};
      int64_t id = event.tfinger.fingerId;
      if (event.type == SDL_FINGERDOWN) {
        PointerDown(id, at);
      } else if (event.type == SDL_FINGERUP) {
        PointerUp(id, at);
      } else {
        PointerMove(id, at);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        windowSize_ = {float(event.window.data1), float(event.window.data2)};
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        CancelAll();
      }
      break;
    default:
      break;
  }
}

}  // namespace engine
