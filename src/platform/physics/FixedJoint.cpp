/*
 * Welds two bodies together at their anchors with a Box2D weld joint.
 */
#include "platform/physics/FixedJoint.h"

#include "platform/physics/ShapeFrame.h"

namespace engine {

b2Joint* FixedJoint::Create(b2World& world, const Ends& ends) {
  b2WeldJointDef def;
  def.bodyA = ends.a;
  def.bodyB = ends.b;
  def.localAnchorA = ends.a->GetLocalPoint(ToB2(ends.connectedAnchor));
  def.localAnchorB = ends.b->GetLocalPoint(ToB2(ends.anchor));
  // The angle between them now is the one the weld keeps.
  def.referenceAngle = ends.b->GetAngle() - ends.a->GetAngle();
  def.collideConnected = ends.collideConnected;
  return world.CreateJoint(&def);
}

}  // namespace engine
