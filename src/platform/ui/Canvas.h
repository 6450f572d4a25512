#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace engine {

class World;

/// The root of a UI hierarchy: it fills the screen and its elements are drawn after the world,
/// canvases with a higher sort order on top. A `CanvasScaler` on the same object sets its scale;
/// without one a canvas unit is a screen pixel.
class Canvas final : public Behaviour {
 public:
  /// Canvases draw from the lowest sort order up; equal ones in creation order.
  int sortOrder = 0;

  /// Screen pixels per canvas unit on a screen of `screenSize` pixels.
  float ScaleFactor(Vec2 screenSize) const;
  /// Screen pixels per canvas unit on the current screen.
  float ScaleFactor() const { return ScaleFactor(ScreenSize()); }
  /// The canvas size in canvas units.
  Vec2 size() const;

  /// The size in pixels of what canvases fill; the UI draw keeps it up to date from the painter.
  static Vec2 ScreenSize();
  static void SetScreenSize(Vec2 pixels);

  /// Every active root canvas (one with no canvas above it) of the world, in draw order.
  static std::vector<Canvas*> InDrawOrder(const World& world);
};

}  // namespace engine
