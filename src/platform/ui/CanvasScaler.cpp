#include "platform/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactor(Vec2 screenSize) const {
  return ScaleFactor(screenSize, referenceResolution, matchWidthOrHeight);
}

float CanvasScaler::ScaleFactor(Vec2 screenSize, Vec2 reference, float match) {
  if (screenSize.x <= 0 || screenSize.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  float logWidth = std::log2(screenSize.x / reference.x);
  float logHeight = std::log2(screenSize.y / reference.y);
  return std::exp2(Lerp(logWidth, logHeight, Clamp01(match)));
}

}  // namespace engine
