#pragma once

#include "platform/physics/Joint.h"

namespace engine {

/// A sprung suspension: this body (a wheel, a fork) slides along `axis` relative to the connected
/// one, held by a spring toward the pose it was made in, and turns freely (or by a motor).
class WheelJoint final : public Joint {
 public:
  /// Direction of travel in this object's local axes when the joint is made.
  Vec2 axis{0, 1};
  /// Newtons per metre of travel; 0: no spring.
  float stiffness = 0;
  /// Newton seconds per metre.
  float damping = 0;
  bool useLimits = false;
  /// Travel limits along the axis from the made pose, metres.
  float lowerTranslation = 0;
  float upperTranslation = 0;
  bool useMotor = false;
  JointMotor motor;

  /// Travel along the axis from the made pose, metres.
  float translation() const;
  /// Spin relative to the connected body, degrees per second.
  float angularVelocity() const;

 protected:
  b2Joint* Create(b2World& world, const Ends& ends) override;
  void ApplySettings(b2Joint& joint) override;
};

}  // namespace engine
