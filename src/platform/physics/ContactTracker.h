#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/physics/Collision.h"

namespace engine {

class Behaviour;
class Collider;

/// Follows which colliders touch. During a step it only records (Box2D calls it mid-step, when
/// nothing may change); after the step it delivers enter, stay and exit calls, one per touching
/// pair of colliders per step, however many Box2D contacts the pair has.
///
/// Order: pairs by the creation order of their first collider, then of the second; within a
/// pair, the side of the earlier collider first; on each side the behaviours of the collider's
/// object, then those of its rigid body's object when that is another one, in component order.
class ContactTracker final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  /// A Box2D step begins: contact points seen from now replace older ones.
  void NextSubStep() { ++subStep_; }
  /// Delivers the calls of the step just taken, to live, enabled behaviours only, about live
  /// colliders only.
  void Deliver();

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Pair {
    Handle<Collider> a, b;  // a was created first
    int touching = 0;       // Box2D contacts touching now
    bool began = false;     // a touch began since the last delivery
    bool entered = false;   // enter delivered, exit not yet
    bool enteredAsTrigger = false;
    std::vector<ContactPoint> points;  // normals from a toward b
    int64_t pointsSubStep = -1;
    Vec2 relativeVelocity;  // b's relative to a's
    bool relativeVelocitySet = false;
  };
  struct Side {
    Handle<Collider> self, other;
    size_t collision;  // into collisions_, for contact calls
  };
  struct Call {
    Kind kind;
    bool trigger;
    Handle<Behaviour> target;
    size_t side;  // into sides_
  };

  Pair* Find(b2Contact* contact, bool create, bool& flipped);
  void Queue(const Pair& pair, Kind kind, bool trigger);
  void QueueSide(Collider& self, Collider& other, Kind kind, bool trigger, const Pair& pair,
                 bool flip);
  void Dispatch();

  std::map<uint64_t, Pair> pairs_;  // ordered: the delivery order
  std::vector<Side> sides_;
  std::vector<Call> calls_;
  std::vector<Collision> collisions_;  // kept between steps so their point lists are reused
  size_t collisionsUsed_ = 0;
  int64_t subStep_ = 0;
};

}  // namespace engine
