/*
 * Builds a Box2D wheel joint from world-space anchors and the travel axis, and copies the public
 * fields onto it. Create fixes the geometry, while ApplySettings sets the spring, limits and
 * motor; the getters read 0 until a joint exists.
 */
#include "platform/physics/WheelJoint.h"

#include <algorithm>

#include "platform/physics/ShapeFrame.h"

namespace engine {

b2Joint* WheelJoint::Create(b2World& world, const Ends& ends) {
  b2WheelJointDef def;
  def.bodyA = ends.a;
  def.bodyB = ends.b;
  def.localAnchorA = ends.a->GetLocalPoint(ToB2(ends.connectedAnchor));
  def.localAnchorB = ends.b->GetLocalPoint(ToB2(ends.anchor));
  Vec2 along = axis.Normalized();
  // A zero axis has no direction to normalise, so travel falls back to this object's local y.
  if (along == Vec2{}) along = {0, 1};
  // The axis goes from body B's frame through world space into body A's, since Box2D keeps it
  // fixed to A.
  def.localAxisA = ends.a->GetLocalVector(ends.b->GetWorldVector(ToB2(along)));
  def.collideConnected = ends.collideConnected;
  return world.CreateJoint(&def);
}

void WheelJoint::ApplySettings(b2Joint& joint) {
  auto& wheel = static_cast<b2WheelJoint&>(joint);
  wheel.SetStiffness(std::max(stiffness, 0.0f));
  wheel.SetDamping(std::max(damping, 0.0f));
  wheel.EnableLimit(useLimits);
  // Box2D requires lower <= upper, so limits given as 0.2 and -0.1 become -0.1 to 0.2.
  wheel.SetLimits(std::min(lowerTranslation, upperTranslation),
                  std::max(lowerTranslation, upperTranslation));
  wheel.EnableMotor(useMotor);
  wheel.SetMotorSpeed(motor.targetVelocity * kDeg2Rad);
  wheel.SetMaxMotorTorque(std::max(motor.force, 0.0f));
}

float WheelJoint::translation() const {
  return joint() ? static_cast<b2WheelJoint*>(joint())->GetJointTranslation() : 0;
}

float WheelJoint::angularVelocity() const {
  return joint() ? static_cast<b2WheelJoint*>(joint())->GetJointAngularSpeed() * kRad2Deg : 0;
}

}  // namespace engine
