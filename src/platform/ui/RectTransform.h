#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

/// Where a UI element sits in its parent's rectangle, in canvas units (reference pixels, y up).
///
/// The anchors are fractions of the parent's rectangle (0,0 lower left, 1,1 upper right); the
/// element's size is the anchors' span plus `sizeDelta`. The anchored position is the offset of
/// the pivot from the anchors' reference point and is the object's local position (x, y), so a
/// position tween or `SetLocalPosition` moves the element. Local scale and z rotation come from
/// the object's transform too, about the pivot.
class RectTransform final : public Component {
 public:
  /// Lower-left anchor, fraction of the parent's size.
  Vec2 anchorMin{0.5f, 0.5f};
  /// Upper-right anchor, fraction of the parent's size.
  Vec2 anchorMax{0.5f, 0.5f};
  /// The point of the element that sits at its position and that it scales and turns about,
  /// fraction of its own size.
  Vec2 pivot{0.5f, 0.5f};
  /// Size added to the anchors' span, canvas units.
  Vec2 sizeDelta{100, 100};

  /// Offset of the pivot from the anchors' reference point, canvas units.
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
};

}  // namespace engine
