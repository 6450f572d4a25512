#include "platform/ui/FocusNavigator.h"

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiLayout.h"

namespace engine {
namespace {

// A press made by the focus rather than a pointer.
constexpr int64_t kFocusPointer = -2;

Vec2 Direction(FocusNavigator::Move move) {
  switch (move) {
    case FocusNavigator::Move::Up:
      return {0, -1};
    case FocusNavigator::Move::Down:
      return {0, 1};
    case FocusNavigator::Move::Left:
      return {-1, 0};
    case FocusNavigator::Move::Right:
      return {1, 0};
  }
  return {};
}

// The nearest scroll view at or above the button, if any.
ScrollRect* ListOf(const Button& button) {
  for (Transform* t = button.transform().parent(); t; t = t->parent()) {
    if (auto* list = t->gameObject().GetComponent<ScrollRect>();
        list && list->isActiveAndEnabled()) {
      return list;
    }
  }
  return nullptr;
}

GameObject* ViewOf(ScrollRect& list) {
  return list.viewport ? list.viewport->gameObject() : list.gameObject();
}

// True when `object` is `ancestor` or below it.
bool Below(const GameObject* object, const GameObject* ancestor) {
  for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    if (&t->gameObject() == ancestor) return true;
  }
  return false;
}

// The nearest object at or above `hit` with a button.
GameObject* PressTarget(GameObject* hit) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    if (t->gameObject().GetComponent<Button>()) return &t->gameObject();
  }
  return nullptr;
}

std::optional<Rect> Bounds(const GameObject& object) {
  std::optional<UiPlacement> at = Locate(object);
  if (!at) return std::nullopt;
  return at->ScreenBounds();
}

Vec2 Centre(const Rect& r) {
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// Scrolls the list so the button shows whole, centred where the content allows.
void ScrollIntoView(ScrollRect& list, const Button& button) {
  std::optional<Rect> view = Bounds(*ViewOf(list));
  std::optional<Rect> content = list.content ? Bounds(*list.content->gameObject()) : std::nullopt;
  std::optional<Rect> shown = Bounds(*button.gameObject());
  if (!view || !content || !shown) return;
  Vec2 position = list.normalizedPosition();
  const Vec2 centre = Centre(*shown);
  if (list.horizontal && content->w > view->w) {
    if (shown->x < view->x || shown->x + shown->w > view->x + view->w) {
      float x = (centre.x - content->x - view->w / 2) / (content->w - view->w);
      position.x = std::fmin(std::fmax(x, 0.0f), 1.0f);
    }
  }
  if (list.vertical && content->h > view->h) {
    if (shown->y < view->y || shown->y + shown->h > view->y + view->h) {
      // Normalised y counts from the bottom; screen y from the top.
      float fromBottom = content->y + content->h - centre.y;
      float y = (fromBottom - view->h / 2) / (content->h - view->h);
      position.y = std::fmin(std::fmax(y, 0.0f), 1.0f);
    }
  }
  if (position == list.normalizedPosition()) return;
  list.SetNormalizedPosition(position);
  // The player moved the list, as a drag would.
  list.onValueChanged.Invoke(position);
}

}  // namespace

Button* FocusNavigator::Focused() const {
  return focused_.Get();
}

Vec2 FocusNavigator::ScreenCentre(const Button& button) {
  std::optional<Rect> r = Bounds(*button.gameObject());
  return r ? Centre(*r) : Vec2{};
}

// A pointer could press it now: it shows, takes presses and nothing else covers its centre (in a
// list, nothing covers the list where the button would come in).
static bool TakesFocus(const EventSystem& probe, Button& button) {
  if (!button.isActiveAndEnabled() || !button.IsInteractable()) return false;
  std::optional<Rect> r = Bounds(*button.gameObject());
  if (!r || r->w <= 0 || r->h <= 0) return false;
  const Vec2 centre = Centre(*r);
  if (PressTarget(probe.Raycast(centre)) == button.gameObject()) return true;
  // Scrolled out of a list's view: it may take the focus while the list itself shows.
  ScrollRect* list = ListOf(button);
  if (!list) return false;
  std::optional<Rect> view = Bounds(*ViewOf(*list));
  if (!view) return false;
  Vec2 inside{std::fmin(std::fmax(centre.x, view->x + 1), view->x + view->w - 1), centre.y};
  return Below(probe.Raycast(inside), ViewOf(*list));
}

std::vector<Button*> FocusNavigator::Candidates(const World& world) {
  const EventSystem probe(const_cast<World&>(world));
  std::vector<Button*> out;
  for (Button* button : world.FindObjectsOfType<Button>()) {
    if (TakesFocus(probe, *button)) out.push_back(button);
  }
  return out;
}

Button* FocusNavigator::NearestInDirection(const std::vector<Button*>& candidates,
                                           const Button* from, Vec2 fromPosition, Move move) {
  const Vec2 dir = Direction(move);
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Button* b : candidates) {
    if (b == from) continue;
    const Vec2 d = ScreenCentre(*b) - fromPosition;
    const float along = d.x * dir.x + d.y * dir.y;
    if (along < 1) continue;
    const float across = std::fabs(d.x * dir.y - d.y * dir.x);
    // Straight ahead counts more than near: a row's neighbour before the row below's.
    const float score = along + 2 * across;
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  return best;
}

Button* FocusNavigator::Settle(const std::vector<Button*>& candidates) {
  Button* current = focused_.Get();
  if (std::find(candidates.begin(), candidates.end(), current) != candidates.end()) return current;
  // The screen changed under the focus: take the button nearest to where it was (the middle of
  // the screen at first).
  const Vec2 size = Canvas::ScreenSize();
  const Vec2 from = hasLastPosition_ ? lastPosition_ : Vec2{size.x / 2, size.y / 2};
  Button* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (Button* b : candidates) {
    const float d = Vec2::Distance(ScreenCentre(*b), from);
    if (d < bestDistance) {
      bestDistance = d;
      best = b;
    }
  }
  Focus(best);
  return best;
}

void FocusNavigator::Focus(Button* button) {
  focused_ = button;
  if (!button) return;
  if (ScrollRect* list = ListOf(*button)) ScrollIntoView(*list, *button);
  lastPosition_ = ScreenCentre(*button);
  hasLastPosition_ = true;
}

void FocusNavigator::Navigate(Move move) {
  std::vector<Button*> candidates = Candidates(gameObject()->world());
  Button* current = Settle(candidates);
  if (!shown_) {
    shown_ = true;
    return;
  }
  if (!current) return;
  if (Button* next = NearestInDirection(candidates, current, ScreenCentre(*current), move)) {
    Focus(next);
  }
}

void FocusNavigator::Submit() {
  Button* current = Settle(Candidates(gameObject()->world()));
  if (!shown_) {
    shown_ = true;
    return;
  }
  if (!current) return;
  Handle<Button> pressed = current;
  const Vec2 at = ScreenCentre(*current);
  const PointerEvent e{kFocusPointer, at, at, {}};
  current->OnPointer(PointerEventType::Down, e);
  if (Button* b = pressed.Get()) b->OnPointer(PointerEventType::Up, e);
  if (Button* b = pressed.Get()) b->OnPointer(PointerEventType::Click, e);
}

bool FocusNavigator::PadPressed(int button) {
  const Input& in = Input::Main();
  bool held = false;
  for (int pad = 1; pad <= in.GamepadCount(); ++pad)
    held = held || in.PanelJoystickButton(pad, button);
  const bool pressed = held && !padHeld_[size_t(button)];
  padHeld_[size_t(button)] = held;
  return pressed;
}

void FocusNavigator::Update() {
  const Input& in = Input::Main();
  struct Way {
    SDL_Scancode key;
    int pad;
    Move move;
  };
  const Way ways[] = {{SDL_SCANCODE_UP, SDL_CONTROLLER_BUTTON_DPAD_UP, Move::Up},
                      {SDL_SCANCODE_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN, Move::Down},
                      {SDL_SCANCODE_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT, Move::Left},
                      {SDL_SCANCODE_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Move::Right}};
  // Every pad is read each frame, at rest too, so its edges stay current: a button held since
  // before the focus woke (B braking as a panel comes up) is no press.
  bool padMoves[4];
  for (size_t i = 0; i < 4; ++i) padMoves[i] = PadPressed(ways[i].pad);
  const bool padSubmit = PadPressed(SDL_CONTROLLER_BUTTON_A);
  const bool padBack = PadPressed(SDL_CONTROLLER_BUTTON_B);
  if (activeWhile && !activeWhile()) {
    shown_ = false;
    return;
  }
  for (size_t i = 0; i < 4; ++i) {
    if (in.GetKeyDown(ways[i].key) || padMoves[i]) Navigate(ways[i].move);
  }
  if (in.GetKeyDown(SDL_SCANCODE_RETURN) || in.GetKeyDown(SDL_SCANCODE_KP_ENTER) ||
      in.GetKeyDown(SDL_SCANCODE_SPACE) || padSubmit) {
    Submit();
  }
  if (in.GetKeyDown(SDL_SCANCODE_ESCAPE) || padBack) onBack.Invoke();
}

void FocusNavigator::LateUpdate() {
  PlaceMarker();
}

void FocusNavigator::PlaceMarker() {
  RectTransform* ring = marker.Get();
  if (!ring) return;
  // Most frames the focus stays where it is: one look at that button instead of all of them.
  Button* current = focused_.Get();
  if (shown_ && !(current && TakesFocus(EventSystem(gameObject()->world()), *current))) {
    current = Settle(Candidates(gameObject()->world()));
  }
  if (!shown_) current = nullptr;
  std::optional<Rect> r = current ? Bounds(*current->gameObject()) : std::nullopt;
  ring->gameObject()->SetActive(r.has_value());
  if (!r) return;
  const float screenHeight = Canvas::ScreenSize().y;
  ring->anchorMin = ring->anchorMax = ring->pivot = {0, 0};
  ring->sizeDelta = {r->w + 2 * markerMargin, r->h + 2 * markerMargin};
  // Canvas units run up from the bottom edge.
  ring->SetAnchoredPosition({r->x - markerMargin, screenHeight - (r->y + r->h) - markerMargin});
}

}  // namespace engine
