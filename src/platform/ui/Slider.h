#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace engine {

/// A value between a minimum and a maximum shown as a fill and a handle, and set by pressing
/// or dragging along it when interactable. Progress bars and gauges are non-interactable
/// sliders whose value code sets.
class Slider final : public Behaviour, public PointerHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  /// False ignores the pointer (it still catches it).
  bool interactable = true;
  Direction direction = Direction::LeftToRight;
  /// Values snap to whole numbers.
  bool wholeNumbers = false;
  /// Stretched from the start up to the value (its anchors are driven); optional.
  Handle<RectTransform> fillRect;
  /// Placed at the value (its anchors are driven); optional.
  Handle<RectTransform> handleRect;
  /// The player moved the value; setting it from code does not raise it.
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  /// The value as 0..1 of the range.
  float normalizedValue() const;
  /// Sets the value, clamped to the range (and snapped with `wholeNumbers`).
  void SetValue(float value);
  void SetNormalizedValue(float normalized);
  /// Sets the range; the value is clamped into it.
  void SetRange(float minValue, float maxValue);

  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override { return true; }
  bool DragsAtOnce() const override { return true; }
  void OnPointer(PointerEventType type, const PointerEvent& event) override;
  void Awake() override { UpdateVisuals(); }

 private:
  void UpdateVisuals();
  void SetFromPointer(Vec2 screen);

  float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace engine
