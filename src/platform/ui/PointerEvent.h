#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace engine {

enum class PointerEventType { Down, Up, Click, BeginDrag, Drag, EndDrag };

/// One pointer's event as a widget receives it. Positions are screen pixels (y down).
struct PointerEvent {
  /// The mouse is `kMousePointer`; each finger has its own id.
  int64_t pointerId = 0;
  Vec2 position;
  /// Where the pointer went down.
  Vec2 pressPosition;
  /// Movement since the pointer's last event.
  Vec2 delta;

  static constexpr int64_t kMousePointer = -1;
};

/// A UI component that takes pointer events. The event system gives a press to the nearest
/// handler at or above the element under the pointer that takes presses, and a drag to the
/// nearest that takes drags.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  /// Takes down, up and click.
  virtual bool HandlesPress() const { return false; }
  /// Takes begin-drag, drag and end-drag.
  virtual bool HandlesDrag() const { return false; }
  /// The drag begins at the press instead of after the drag threshold (a slider follows the
  /// finger at once).
  virtual bool DragsAtOnce() const { return false; }
  virtual void OnPointer(PointerEventType type, const PointerEvent& event) = 0;
};

}  // namespace engine
