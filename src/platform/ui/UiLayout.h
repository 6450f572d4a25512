#pragma once

#include <optional>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/ui/UiAffine.h"

namespace engine {

class Canvas;
class GameObject;

/// Where a UI element is: its rectangle in its own space (canvas units, y up, origin at the
/// pivot; x, y is the lower-left corner) and the map from that space to screen pixels (y down).
struct UiPlacement {
  UiAffine toScreen;
  Rect rect;

  /// A screen point in the element's own space; nothing when the element is squashed flat.
  std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
  /// True when a screen point lies on the element's rectangle.
  bool Contains(Vec2 screen) const;
  /// The smallest screen rectangle holding the element's rectangle, pixels.
  Rect ScreenBounds() const;
  /// Screen pixels per canvas unit along the element's x axis.
  float PixelScale() const;
  /// The element's rectangle corners in screen pixels: lower left, lower right, upper right,
  /// upper left.
  void ScreenCorners(Vec2 out[4]) const;
};

/// One active element of a canvas as the draw and the pointer see it.
struct UiNode {
  GameObject* object = nullptr;
  UiPlacement placement;
  /// The product of the canvas groups' alphas down to here.
  float alpha = 1;
  /// False below a non-interactable canvas group.
  bool interactable = true;
  /// False below a canvas group that lets the pointer through.
  bool blocksRaycasts = true;
  /// The screen rectangle the masks above clip it to, if any.
  std::optional<Rect> clip;
  /// Steps below the canvas (the canvas is 0): a node's subtree is the nodes after it that are
  /// deeper.
  int depth = 0;
};

/// The canvas itself: it fills the screen, centred, at its scale.
UiPlacement PlaceCanvas(const Canvas& canvas, Vec2 screenSize);
/// A child's placement from its parent's. An object without a `RectTransform` fills its parent.
UiPlacement PlaceChild(const UiPlacement& parent, const GameObject& child);
/// Where an element is on screen now, or nothing when no canvas is above it.
std::optional<UiPlacement> Locate(const GameObject& element);
/// Every active element of a canvas, the canvas first, in draw order (parents before children,
/// siblings first to last).
std::vector<UiNode> CollectUi(const Canvas& canvas, Vec2 screenSize);

}  // namespace engine
