/*
 * Makes a Box2D motor joint and steers it by script settings, measured from the pose the bodies
 * had when it was made.
 */
#include "platform/physics/RelativeJoint.h"

#include <algorithm>

#include "platform/physics/ShapeFrame.h"

namespace engine {

b2Joint* RelativeJoint::Create(b2World& world, const Ends& ends) {
  // Taken before the joint exists, because ApplySettings adds the targets to this pose again.
  madeOffset_ = FromB2(ends.a->GetLocalPoint(ends.b->GetPosition()));
  madeAngle_ = ends.b->GetAngle() - ends.a->GetAngle();
  b2MotorJointDef def;
  def.bodyA = ends.a;
  def.bodyB = ends.b;
  def.collideConnected = ends.collideConnected;
  def.linearOffset = ToB2(madeOffset_ + targetPosition);
  def.angularOffset = madeAngle_ + targetRotation * kDeg2Rad;
  return world.CreateJoint(&def);
}

void RelativeJoint::ApplySettings(b2Joint& joint) {
  auto& motor = static_cast<b2MotorJoint&>(joint);
  motor.SetLinearOffset(ToB2(madeOffset_ + targetPosition));
  motor.SetAngularOffset(madeAngle_ + targetRotation * kDeg2Rad);
  // Box2D asserts on negative limits and on factors outside 0 to 1.
  motor.SetMaxForce(std::max(maxForce, 0.0f));
  motor.SetMaxTorque(std::max(maxTorque, 0.0f));
  motor.SetCorrectionFactor(std::clamp(correctionFactor, 0.0f, 1.0f));
}

}  // namespace engine
