#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace engine {

/// Makes the renderers on this object and below it a background layer: it moves with `factor`
/// of the camera's motion (0.2 for far hills, 1 for the world itself).
class Parallax final : public Behaviour {
 public:
  /// Share of the camera's motion the layer follows.
  float factor = 0.5f;
  /// Camera centre (metres) at which the layer sits where it was placed.
  Vec2 anchor{};

  void OnEnable() override;
  void OnDisable() override;

  /// Changes whenever a parallax layer comes or goes, so renderers look theirs up again.
  static int generation();
};

}  // namespace engine
