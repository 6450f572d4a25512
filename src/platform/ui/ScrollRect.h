#pragma once

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/render/Painter.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace engine {

/// A scroll view: content larger than its viewport, dragged by the pointer and gliding on after
/// the release, kept within the viewport's edges. The position is normalised: 0 shows the
/// content's left (bottom) edge, 1 its right (top) edge.
class ScrollRect final : public Behaviour, public PointerHandler {
 public:
  /// The moving content, a child of the viewport.
  Handle<RectTransform> content;
  /// The visible window; none uses this object.
  Handle<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = false;
  /// Glides on after a drag.
  bool inertia = true;
  /// Share of the glide speed kept after one second.
  float decelerationRate = 0.135f;
  /// The player moved the content (dragging or gliding); setting the position from code does
  /// not raise it. Carries the normalised position.
  UiEvent<Vec2> onValueChanged;

  /// Normalised position, 0..1 on each axis.
  Vec2 normalizedPosition() const;
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  /// Moves the content along the scrolling axes only.
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalNormalizedPosition(float x);
  /// Glide speed, canvas units per second.
  Vec2 velocity() const { return velocity_; }

  bool HandlesDrag() const override { return true; }
  void OnPointer(PointerEventType type, const PointerEvent& event) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Rect view, content;  // both in the viewport's space
  };
  const GameObject& ViewObject() const;
  std::optional<Bounds> Measure() const;
  std::optional<Vec2> PointerInViewport(Vec2 screen) const;
  /// Moves the content by `delta` viewport units along the scrolling axes, kept within the
  /// edges; returns the move made.
  Vec2 MoveContent(Vec2 delta);
  Vec2 AllowedAxes(Vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }

  bool dragging_ = false;
  Vec2 lastPointer_;
  Vec2 dragMoved_;  // content movement during this frame's drag
  Vec2 velocity_;
};

}  // namespace engine
