#pragma once

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace engine {

/// Makes the renderers on this object and below it a background layer: it moves with `factor`
/// of the camera's motion (0.2 for far hills, 1 for the world itself).
class Parallax final : public Behaviour {
 public:
  /// Share of the camera's motion the layer follows.
  float factor = 0.5f;
  /// Share of the camera's up-and-down motion, where it differs from `factor`: a low one keeps a
  /// far row on the horizon while the track climbs and drops.
  std::optional<float> verticalFactor;
  /// Share of its size the layer is drawn at, about `anchor`: a row far behind looks smaller.
  float scale = 1;
  /// Camera centre (metres) at which the layer sits where it was placed.
  Vec2 anchor{};

  /// The horizontal and vertical shares.
  Vec2 Factors() const { return {factor, verticalFactor.value_or(factor)}; }

  void OnEnable() override;
  void OnDisable() override;

  /// Changes whenever a parallax layer comes or goes, so renderers look theirs up again.
  static int generation();
};

}  // namespace engine
