/*
 * Makes, refreshes and breaks the Box2D joint behind a component. Sync resolves both bodies,
 * releases a joint that no longer fits them, builds a new one through the subclass's Create, and
 * then has ApplySettings push the current fields. CheckBreak compares the load with the break
 * limits and ends the joint for good.
 */
#include "platform/physics/Joint.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeFrame.h"

namespace engine {
namespace {

// A point in a body's object's scaled local axes to the body's own frame, or back.
Vec2 Scaled(Vec2 p, const Rigidbody& body, bool toBody) {
  // A point at x 1 under scale 2 is at 2 in the unscaled body frame; going back, a zero scale
  // leaves the value undivided.
  Vec3 s = body.transform().lossyScale();
  if (toBody) return {p.x * s.x, p.y * s.y};
  return {s.x != 0 ? p.x / s.x : p.x, s.y != 0 ? p.y / s.y : p.y};
}

}  // namespace

void Joint::OnEnable() {
  physics_ = &PhysicsWorld::Of(gameObject()->world());
  physics_->Add(*this);
}

void Joint::OnDisable() {
  if (!physics_) return;
  physics_->Remove(*this);
  physics_ = nullptr;
}

void Joint::SetAutoConfigureConnectedAnchor(bool on) {
  if (on && !autoConfigure_) reanchor_ = true;
  autoConfigure_ = on;
}

void Joint::Release() {
  if (!joint_) return;
  physics_->box2d().DestroyJoint(joint_);
  joint_ = nullptr;
}

Vec2 Joint::reactionForce() const {
  // Box2D keeps impulses, and the inverse step time turns them into a force.
  return joint_ ? FromB2(joint_->GetReactionForce(1 / physics_->subStepSeconds())) : Vec2{};
}

float Joint::reactionTorque() const {
  return joint_ ? joint_->GetReactionTorque(1 / physics_->subStepSeconds()) : 0;
}

void Joint::Sync() {
  if (broken_) return;
  Rigidbody* own = own_.Get();
  if (!own) own_ = own = gameObject()->GetComponent<Rigidbody>();
  Rigidbody* other = connectedBody.Get();
  b2Body* b = own ? own->body_ : nullptr;
  b2Body* a = other ? other->body_ : &physics_->ground();
  if (joint_ &&
      (reanchor_ || joint_->GetBodyB() != b || joint_->GetBodyA() != a || madeWith_.Get() != other))
    Release();
  reanchor_ = false;
  if (!joint_) {
    // Once it has joined a body, an emptied connectedBody keeps the joint off instead of pinning
    // it to the world.
    if (!b || !a || (!other && hadConnectedBody_)) return;
    // From the bodies' poses (a body placed this step has not moved its transform yet); the
    // anchors are in the objects' scaled axes, the bodies' frames are not scaled.
    Vec2 worldAnchor = FromB2(b->GetWorldPoint(ToB2(Scaled(anchor, *own, true))));
    Vec2 worldConnected;
    if (autoConfigure_) {
      worldConnected = worldAnchor;
      connectedAnchor =
          other ? Scaled(FromB2(a->GetLocalPoint(ToB2(worldAnchor))), *other, false) : worldAnchor;
    } else {
      worldConnected = other ? FromB2(a->GetWorldPoint(ToB2(Scaled(connectedAnchor, *other, true))))
                             : connectedAnchor;
    }
    joint_ = Create(physics_->box2d(), {a, b, worldAnchor, worldConnected, enableCollision});
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    madeWith_ = other;
    hadConnectedBody_ = other != nullptr;
  }
  // Runs on new joints too, since Create may leave limits and motors out.
  ApplySettings(*joint_);
}

void Joint::CheckBreak(float invStep) {
  if (!joint_ || (std::isinf(breakForce) && std::isinf(breakTorque))) return;
  // Exceeding either limit breaks it: 120 N against a breakForce of 100 is enough whatever the
  // torque.
  if (joint_->GetReactionForce(invStep).Length() <= breakForce &&
      std::fabs(joint_->GetReactionTorque(invStep)) <= breakTorque)
    return;
  Release();
  // Keeps Sync from making the joint again before the component is gone.
  broken_ = true;
  gameObject()->world().Destroy(this);
}

}  // namespace engine
