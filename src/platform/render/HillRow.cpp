#include "platform/render/HillRow.h"

#include <random>

namespace engine {

std::vector<Vec2> MakeHillRow(uint32_t seed, const HillRowShape& shape) {
  std::minstd_rand random(seed * 2654435761u + 1u);
  auto pick = [&](float lo, float hi) {
    return hi <= lo ? lo : std::uniform_real_distribution<float>(lo, hi)(random);
  };
  std::vector<Vec2> points;
  float x = shape.startX;
  float valley = shape.baseY + pick(0, shape.minHeight * 0.4f);
  points.push_back({x, valley});
  while (x < shape.endX) {
    float spacing = pick(shape.minSpacing, shape.maxSpacing);
    float peak = shape.baseY + pick(shape.minHeight, shape.maxHeight);
    float nextValley = shape.baseY + pick(0, shape.minHeight * 0.5f);
    float peakX = x + spacing * pick(0.35f, 0.65f);
    // A shoulder on each flank breaks the straight slope into facets.
    float up = pick(0.4f, 0.7f), down = pick(0.35f, 0.65f);
    points.push_back({Lerp(x, peakX, up), Lerp(valley, peak, up + pick(-0.12f, 0.12f))});
    points.push_back({peakX, peak});
    float endX = x + spacing;
    points.push_back({Lerp(peakX, endX, down), Lerp(peak, nextValley, down + pick(-0.12f, 0.12f))});
    points.push_back({endX, nextValley});
    x = endX;
    valley = nextValley;
  }
  return points;
}

}  // namespace engine
