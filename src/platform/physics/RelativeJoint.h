#pragma once

#include "platform/physics/Joint.h"

namespace engine {

/// Pulls this body toward a target pose relative to the connected body, with at most `maxForce`
/// and `maxTorque`: a rider's hips leaning on the frame. The target is an offset from the pose
/// the joint was made in; (0, 0) and 0 hold that pose.
class RelativeJoint final : public Joint {
 public:
  /// Offset from the made pose, in the connected body's local axes, metres.
  Vec2 targetPosition;
  /// Turn from the made pose, degrees.
  float targetRotation = 0;
  /// Newtons.
  float maxForce = 1;
  /// Newton metres.
  float maxTorque = 1;
  /// Share of the remaining error closed each step, 0 to 1.
  float correctionFactor = 0.3f;

 protected:
  b2Joint* Create(b2World& world, const Ends& ends) override;
  void ApplySettings(b2Joint& joint) override;

 private:
  Vec2 madeOffset_;      // this body's origin in the connected body's frame when made
  float madeAngle_ = 0;  // radians
};

}  // namespace engine
