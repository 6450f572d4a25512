#include "platform/physics/Joint.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeFrame.h"

namespace engine {

void Joint::OnEnable() {
  physics_ = &PhysicsWorld::Of(gameObject()->world());
  physics_->Add(*this);
}

void Joint::OnDisable() {
  if (!physics_) return;
  physics_->Remove(*this);
  physics_ = nullptr;
}

void Joint::Release() {
  if (!joint_) return;
  physics_->box2d().DestroyJoint(joint_);
  joint_ = nullptr;
}

Vec2 Joint::reactionForce() const {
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
  if (joint_ && (joint_->GetBodyB() != b || joint_->GetBodyA() != a || madeWith_.Get() != other))
    Release();
  if (!joint_) {
    if (!b || !a || (!other && hadConnectedBody_)) return;
    Vec2 worldAnchor = transform().TransformPoint(Vec3(anchor)).xy();
    Vec2 worldConnected;
    if (autoConfigureConnectedAnchor) {
      worldConnected = worldAnchor;
      connectedAnchor =
          other ? other->transform().InverseTransformPoint(Vec3(worldAnchor)).xy() : worldAnchor;
    } else {
      worldConnected =
          other ? other->transform().TransformPoint(Vec3(connectedAnchor)).xy() : connectedAnchor;
    }
    joint_ = Create(physics_->box2d(), {a, b, worldAnchor, worldConnected, enableCollision});
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    madeWith_ = other;
    hadConnectedBody_ = other != nullptr;
  }
  ApplySettings(*joint_);
}

void Joint::CheckBreak(float invStep) {
  if (!joint_ || (std::isinf(breakForce) && std::isinf(breakTorque))) return;
  if (joint_->GetReactionForce(invStep).Length() <= breakForce &&
      std::fabs(joint_->GetReactionTorque(invStep)) <= breakTorque)
    return;
  Release();
  broken_ = true;
  gameObject()->world().Destroy(this);
}

}  // namespace engine
