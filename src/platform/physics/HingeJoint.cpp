/*
 * Makes a Box2D revolute joint between two bodies and passes limits and motor on to it, converting
 * degrees to radians and readings back.
 */
#include "platform/physics/HingeJoint.h"

#include <algorithm>

#include "platform/physics/ShapeFrame.h"

namespace engine {

b2Joint* HingeJoint::Create(b2World& world, const Ends& ends) {
  b2RevoluteJointDef def;
  def.bodyA = ends.a;
  def.bodyB = ends.b;
  def.localAnchorA = ends.a->GetLocalPoint(ToB2(ends.connectedAnchor));
  def.localAnchorB = ends.b->GetLocalPoint(ToB2(ends.anchor));
  // Makes the present pose read as angle zero, from which the limits count.
  def.referenceAngle = ends.b->GetAngle() - ends.a->GetAngle();
  def.collideConnected = ends.collideConnected;
  return world.CreateJoint(&def);
}

void HingeJoint::ApplySettings(b2Joint& joint) {
  auto& hinge = static_cast<b2RevoluteJoint&>(joint);
  hinge.EnableLimit(useLimits);
  // Box2D asserts that the lower limit is not above the upper, so min 30 and max -10 become -10 to
  // 30.
  hinge.SetLimits(std::min(limits.min, limits.max) * kDeg2Rad,
                  std::max(limits.min, limits.max) * kDeg2Rad);
  hinge.EnableMotor(useMotor);
  hinge.SetMotorSpeed(motor.targetVelocity * kDeg2Rad);
  hinge.SetMaxMotorTorque(std::max(motor.force, 0.0f));
}

float HingeJoint::angle() const {
  return joint() ? static_cast<b2RevoluteJoint*>(joint())->GetJointAngle() * kRad2Deg : 0;
}

float HingeJoint::velocity() const {
  return joint() ? static_cast<b2RevoluteJoint*>(joint())->GetJointSpeed() * kRad2Deg : 0;
}

}  // namespace engine
