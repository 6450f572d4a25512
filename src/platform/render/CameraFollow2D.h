#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/TransformTarget.h"

namespace engine {

/// Moves its object (a camera) after a target in the side plane with exponential smoothing,
/// so the motion doesn't depend on the frame rate. Frozen while the time scale is 0.
class CameraFollow2D final : public Behaviour {
 public:
  /// What to follow; nothing happens while it is null or gone.
  TransformTarget target;
  /// Where the view's centre sits relative to the target, metres.
  Vec2 offset{};
  /// Time constant of the follow, seconds (0: stick to the target).
  float smoothTime = 0.15f;

  void LateUpdate() override;
  /// Moves `deltaSeconds` worth towards the target.
  void Follow(float deltaSeconds);
  /// Jumps onto the target.
  void Snap();
};

}  // namespace engine
