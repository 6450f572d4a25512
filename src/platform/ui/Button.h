#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/UiEvent.h"

namespace engine {

/// A pressable widget. It is held from the pointer's down until its up (wherever the up
/// happens), so it can serve as an on-screen control; a click is an up over the button that got
/// the down. Several fingers may hold it at once; it is released (and clicks) when the last
/// lets go.
class Button final : public Behaviour, public PointerHandler {
 public:
  /// False ignores new presses and shows the disabled tint.
  bool interactable = true;
  /// Disabling (or deactivating) a held button releases it and raises `onUp`, so no control
  /// stays held; otherwise the hold is dropped silently.
  bool callButtonUpOnDisable = false;
  /// The graphic tinted by the button's state; none uses a graphic on the same object.
  Handle<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  /// The name of what a press does (the controller method the scene wired to it) and the
  /// argument it is wired with, if any: scripts and tools find the button by them.
  std::string handler;
  std::optional<std::variant<int, bool>> handlerArg;

  /// A press that ended over the button.
  UiEvent<> onClick;
  /// The button became held.
  UiEvent<> onDown;
  /// The button was let go (or released by code or on disable).
  UiEvent<> onUp;

  /// True while any pointer holds it.
  bool IsHeld() const { return !heldBy_.empty(); }
  /// Interactable itself and under no non-interactable canvas group.
  bool IsInteractable() const;
  /// Lets go of every hold and raises `onUp` if it was held.
  void Release();
  /// Tints the target graphic for the current state.
  void ApplyTint(bool groupsInteractable);

  bool HandlesPress() const override { return true; }
  void OnPointer(PointerEventType type, const PointerEvent& event) override;
  void OnDisable() override;

 private:
  std::vector<int64_t> heldBy_;
  bool clickArmed_ = false;  // the last up ended the hold
};

}  // namespace engine
