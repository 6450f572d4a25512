#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

/// How a row of hills looks.
struct HillRowShape {
  float startX = -50, endX = 50;         /// metres
  float baseY = 0;                       /// height of the valleys' floor, metres
  float minHeight = 2, maxHeight = 6;    /// peak heights above the base, metres
  float minSpacing = 4, maxSpacing = 9;  /// distance between peaks, metres
};

/// A low-poly hill-row surface (x increasing): peaks and valleys with a break or two on each
/// flank, the same for the same seed.
std::vector<Vec2> MakeHillRow(uint32_t seed, const HillRowShape& shape);

}  // namespace engine
