#pragma once

#include <limits>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// A speed and the most a motor may push to reach it.
struct JointMotor {
  /// Degrees per second (hinge, wheel spin).
  float targetVelocity = 0;
  /// Newton metres.
  float force = 0;
};

/// Joins the rigid body on this object to `connectedBody` (or to a fixed point in the world).
/// The joint is made once both bodies exist, from the pose they have then; disabling it lets go
/// at once (destroy it as well to remove it). Fields are taken before each physics step.
class Joint : public Behaviour {
 public:
  /// The other body; empty: a fixed point in the world. A joint whose connected body is gone
  /// stays off.
  Handle<Rigidbody> connectedBody;
  /// Where the joint holds this body, in this object's local axes, metres.
  Vec2 anchor;
  /// Where it holds the connected body, in that body's local axes (world metres without one).
  Vec2 connectedAnchor;
  /// Let the two joined bodies collide with each other.
  bool enableCollision = false;
  /// Newtons of pull that break the joint for good.
  float breakForce = std::numeric_limits<float>::infinity();
  /// Newton metres of twist that break the joint for good.
  float breakTorque = std::numeric_limits<float>::infinity();

  /// Whether `connectedAnchor` is worked out when the joint is made, so it starts where `anchor`
  /// is (on unless set).
  bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
  /// Switching it on again re-makes a holding joint from the poses of the next step: parts moved
  /// meanwhile are held where they now are.
  void SetAutoConfigureConnectedAnchor(bool on);

  /// Whether the joint is holding now.
  bool IsActive() const { return joint_ != nullptr; }
  /// Whether it broke (it is destroyed at the end of the frame).
  bool broken() const { return broken_; }
  /// The force the joint applied to this body in the last step, newtons.
  Vec2 reactionForce() const;
  /// The torque it applied, newton metres.
  float reactionTorque() const;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  /// What a subclass needs to make its Box2D joint: `a` is the connected body (or the world),
  /// `b` this one, anchors in world metres.
  struct Ends {
    b2Body* a;
    b2Body* b;
    Vec2 anchor;           // world point on this body
    Vec2 connectedAnchor;  // world point on the connected body
    bool collideConnected;
  };
  virtual b2Joint* Create(b2World& world, const Ends& ends) = 0;
  /// Pushes the fields that may change while it holds (limits, motors, springs, targets).
  virtual void ApplySettings(b2Joint& joint) = 0;
  b2Joint* joint() const { return joint_; }

 private:
  friend class PhysicsWorld;
  void Sync();
  void CheckBreak(float invStep);
  void Release();

  PhysicsWorld* physics_ = nullptr;
  b2Joint* joint_ = nullptr;
  Handle<Rigidbody> own_;       // the rigid body on this object
  Handle<Rigidbody> madeWith_;  // the connected body it was made with
  bool hadConnectedBody_ = false;
  bool broken_ = false;
  bool autoConfigure_ = true;
  bool reanchor_ = false;
};

}  // namespace engine
