#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace engine {

/// Scales a canvas so a layout authored at the reference resolution fits any screen: the scale
/// follows the screen's width (match 0), its height (match 1), or a blend between (on a log
/// scale, so 0.5 is the geometric mean of the two ratios).
class CanvasScaler final : public Behaviour {
 public:
  /// The screen size the layout is authored for, pixels.
  Vec2 referenceResolution{1280, 720};
  /// 0 follows the width, 1 the height.
  float matchWidthOrHeight = 0;

  /// Screen pixels per canvas unit on a screen of `screenSize` pixels.
  float ScaleFactor(Vec2 screenSize) const;
  static float ScaleFactor(Vec2 screenSize, Vec2 reference, float match);
};

}  // namespace engine
