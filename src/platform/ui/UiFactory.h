#pragma once

#include <string>

#include "platform/core/Math.h"

namespace engine {

class GameObject;

/// A UI element's layout, for `CreateUiObject` (see `RectTransform`).
struct RectDef {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  /// Canvas units; with stretched anchors, what is added to the anchors' span.
  Vec2 size{100, 100};
  /// Anchored position, canvas units.
  Vec2 position{};

  /// Fills the parent, inset by `margin` on every side.
  static RectDef Stretch(float margin = 0) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-2 * margin, -2 * margin}, {}};
  }
  /// Pinned to a point of the parent (`anchor` and the element's own pivot alike), offset by
  /// `position`: {1, 1} is the upper-right corner.
  static RectDef At(Vec2 anchor, Vec2 size, Vec2 position = {}) {
    return {anchor, anchor, anchor, size, position};
  }
};

/// A canvas: `Canvas` and `CanvasScaler` on a new root object.
struct CanvasDef {
  std::string name = "Canvas";
  /// The screen size the layout is authored for, pixels.
  Vec2 referenceResolution{1280, 720};
  /// 0 follows the screen's width, 1 its height.
  float matchWidthOrHeight = 1;
  int sortOrder = 0;
};

GameObject* CreateCanvas(const CanvasDef& def = {});
/// A UI element (an object with a `RectTransform`) under `parent`.
GameObject* CreateUiObject(std::string name, GameObject* parent, const RectDef& def = {});

}  // namespace engine
