#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/UiEvent.h"

namespace engine {

/// Raises events for the pointer events listed in its entries. It takes presses only when it
/// has a down, up or click entry, and drags only when it has a drag entry, so a trigger for
/// presses inside a scroll view leaves the dragging to the view.
class EventTrigger final : public Behaviour, public PointerHandler {
 public:
  struct Entry {
    PointerEventType type;
    UiEvent<> callback;
  };
  std::vector<Entry> entries;

  /// The entry for `type`, added if missing.
  UiEvent<>& On(PointerEventType type);

  bool HandlesPress() const override;
  bool HandlesDrag() const override;
  void OnPointer(PointerEventType type, const PointerEvent& event) override;
};

}  // namespace engine
