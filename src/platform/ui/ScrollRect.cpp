#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

namespace engine {
namespace {

float& Axis(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Min(Rect r, int axis) {
  return axis == 0 ? r.x : r.y;
}
float Size(Rect r, int axis) {
  return axis == 0 ? r.w : r.h;
}

// The smallest rectangle holding `r` mapped by `m`.
Rect MapBounds(const UiAffine& m, Rect r) {
  Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
               m.Apply({r.x, r.y + r.h})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

const GameObject& ScrollRect::ViewObject() const {
  RectTransform* v = viewport.Get();
  return v ? *v->gameObject() : *gameObject();
}

std::optional<ScrollRect::Bounds> ScrollRect::Measure() const {
  RectTransform* c = content.Get();
  if (!c) return std::nullopt;
  auto view = Locate(ViewObject());
  auto inner = Locate(*c->gameObject());
  if (!view || !inner) return std::nullopt;
  auto toView = view->toScreen.Inverse();
  if (!toView) return std::nullopt;
  return Bounds{view->rect, MapBounds(*toView * inner->toScreen, inner->rect)};
}

std::optional<Vec2> ScrollRect::PointerInViewport(Vec2 screen) const {
  auto view = Locate(ViewObject());
  return view ? view->ScreenToLocal(screen) : std::nullopt;
}

Vec2 ScrollRect::normalizedPosition() const {
  auto b = Measure();
  if (!b) return {};
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    float room = Size(b->content, axis) - Size(b->view, axis);
    float offset = Min(b->view, axis) - Min(b->content, axis);
    Axis(out, axis) = room > 0 ? offset / room : 0;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  auto b = Measure();
  if (!b) return;
  Vec2 delta;
  for (int axis = 0; axis < 2; ++axis) {
    float room = Size(b->content, axis) - Size(b->view, axis);
    if (room <= 0) continue;
    float wanted = Min(b->view, axis) - Clamp01(Axis(position, axis)) * room;
    Axis(delta, axis) = wanted - Min(b->content, axis);
  }
  MoveContent(delta);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  SetNormalizedPosition({x, normalizedPosition().y});
}

Vec2 ScrollRect::MoveContent(Vec2 delta) {
  auto b = Measure();
  RectTransform* c = content.Get();
  if (!b || !c) return {};
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) {
      Axis(delta, axis) = 0;
      continue;
    }
    // Keep the viewport covered; content smaller than it stays at the start.
    float viewMin = Min(b->view, axis), viewSize = Size(b->view, axis);
    float min = Min(b->content, axis), size = Size(b->content, axis);
    float lowest = std::min(viewMin + viewSize - size, viewMin);
    Axis(delta, axis) = std::clamp(min + Axis(delta, axis), lowest, viewMin) - min;
  }
  if (delta == Vec2{}) return {};
  // From the viewport's units to those of the content's parent.
  auto view = Locate(ViewObject());
  const Transform* parent = c->transform().parent();
  auto parentPlacement = parent ? Locate(parent->gameObject()) : std::nullopt;
  if (!view || !parentPlacement) return {};
  auto fromScreen = parentPlacement->toScreen.Inverse();
  if (!fromScreen) return {};
  Vec2 local = fromScreen->ApplyVector(view->toScreen.ApplyVector(delta));
  c->SetAnchoredPosition(c->anchoredPosition() + local);
  return delta;
}

void ScrollRect::OnPointer(PointerEventType type, const PointerEvent& event) {
  switch (type) {
    case PointerEventType::BeginDrag:
      // From where the finger went down, so the content keeps under it past the threshold.
      if (auto p = PointerInViewport(event.pressPosition)) {
        dragging_ = true;
        lastPointer_ = *p;
        dragMoved_ = {};
        velocity_ = {};
      }
      break;
    case PointerEventType::Drag: {
      if (!dragging_) return;
      auto p = PointerInViewport(event.position);
      if (!p) return;
      Vec2 moved = MoveContent(AllowedAxes(*p - lastPointer_));
      lastPointer_ = *p;
      dragMoved_ += moved;
      if (moved != Vec2{}) onValueChanged.Invoke(normalizedPosition());
      break;
    }
    case PointerEventType::EndDrag:
      dragging_ = false;
      break;
    default:
      break;
  }
}

void ScrollRect::LateUpdate() {
  // The list scrolls on real time: it keeps working while the game is paused.
  float dt = Time::unscaledDeltaTime();
  if (dt <= 0) return;
  if (dragging_) {
    velocity_ = velocity_ + (dragMoved_ / dt - velocity_) * std::min(1.0f, dt * 10);
    dragMoved_ = {};
    return;
  }
  if (!inertia || velocity_ == Vec2{}) {
    velocity_ = {};
    return;
  }
  velocity_ *= std::pow(decelerationRate, dt);
  if (velocity_.Length() < 1) {
    velocity_ = {};
    return;
  }
  Vec2 wanted = AllowedAxes(velocity_ * dt);
  Vec2 moved = MoveContent(wanted);
  // An edge stops the glide along its axis.
  if (std::fabs(moved.x) < std::fabs(wanted.x) * 0.5f) velocity_.x = 0;
  if (std::fabs(moved.y) < std::fabs(wanted.y) * 0.5f) velocity_.y = 0;
  if (moved != Vec2{}) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

}  // namespace engine
