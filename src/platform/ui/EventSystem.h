#pragma once

#include <cstdint>
#include <map>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerEvent.h"

union SDL_Event;

namespace engine {

class GameObject;
class World;

/// Routes the mouse and touches to the UI of a world. A press goes to the topmost element
/// under the pointer that catches it (canvases by sort order, siblings last on top; canvas
/// groups that let the pointer through are skipped), and from there to the nearest object at or
/// above it with press handlers; every such handler on that object gets the events. Moving
/// past the drag threshold hands the pointer to the nearest drag handler (a scroll view): the
/// press is then let go without a click.
class EventSystem {
 public:
  explicit EventSystem(World& world);

  /// Takes SDL mouse (left button) and finger events, and window size and focus changes.
  /// Mouse events SDL makes up from touches, and touches made up from the mouse, are ignored.
  void HandleEvent(const SDL_Event& event);
  /// The window's size in its own coordinates (mouse positions), pixels. Positions are mapped
  /// from it onto the canvases' screen (`Canvas::ScreenSize()`); zero means the same size.
  void SetWindowSize(Vec2 size) { windowSize_ = size; }

  /// A pointer went down at a window position, pixels.
  void PointerDown(int64_t pointerId, Vec2 windowPosition);
  void PointerMove(int64_t pointerId, Vec2 windowPosition);
  void PointerUp(int64_t pointerId, Vec2 windowPosition);
  /// Lets go of every pointer without clicks (the window lost focus).
  void CancelAll();

  /// The topmost element catching the pointer at a window position, or null.
  GameObject* Raycast(Vec2 windowPosition) const;
  /// True while the pointer is down.
  bool IsPointerDown(int64_t pointerId) const { return pointers_.count(pointerId) > 0; }

  /// Screen pixels a pointer must move before a press becomes a drag.
  float dragThreshold = 10;

 private:
  struct Pointer {
    Handle<GameObject> press;
    Handle<GameObject> drag;
    bool dragging = false;
    bool eligibleForClick = true;
    Vec2 pressPosition;
    Vec2 position;
  };

  Vec2 ToScreen(Vec2 windowPosition) const;
  GameObject* RaycastScreen(Vec2 screen) const;
  void Move(int64_t pointerId, Vec2 screen);
  void Release(int64_t pointerId, Vec2 screen, bool allowClick);

  World& world_;
  Vec2 windowSize_;
  std::map<int64_t, Pointer> pointers_;
};

}  // namespace engine
