#pragma once

#include "platform/physics/Joint.h"

namespace engine {

/// Turning limits of a hinge, degrees from the pose the joint was made in.
struct JointLimits {
  float min = 0;
  float max = 0;
};

/// Pins the two bodies together at the anchor; they turn freely about it, within limits and
/// driven by a motor if asked.
class HingeJoint final : public Joint {
 public:
  bool useLimits = false;
  JointLimits limits;
  bool useMotor = false;
  JointMotor motor;

  /// This body's turn relative to the connected one since the joint was made, degrees.
  float angle() const;
  /// Degrees per second.
  float velocity() const;

 protected:
  b2Joint* Create(b2World& world, const Ends& ends) override;
  void ApplySettings(b2Joint& joint) override;
};

}  // namespace engine
