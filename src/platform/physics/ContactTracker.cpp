/*
 * Turns Box2D's contact callbacks into enter, stay and exit calls on behaviours. The callbacks
 * only update pairs_. Deliver then compares what each pair was last told with whether it touches
 * now, and fills calls_, sides_ and collisions_, from which Dispatch makes the calls. Behaviours
 * are not called until the walk over pairs_ is finished, so their handlers cannot disturb it.
 */
#include "platform/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include <utility>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeFrame.h"

namespace engine {
namespace {

Collider* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

}  // namespace

// Orders the two colliders by id so that both fixture orders reach one entry: ids 7 and 3 give a =
// 3, b = 7 and the key 3 << 32 | 7. When flipped is set, Box2D's fixture A belongs to b and
// directions need reversing.
ContactTracker::Pair* ContactTracker::Find(b2Contact* contact, bool create, bool& flipped) {
  Collider* a = ColliderOf(contact->GetFixtureA());
  Collider* b = ColliderOf(contact->GetFixtureB());
  flipped = b->id_ < a->id_;
  if (flipped) std::swap(a, b);
  uint64_t key = uint64_t(a->id_) << 32 | b->id_;
  auto it = pairs_.find(key);
  if (it != pairs_.end()) return &it->second;
  if (!create) return nullptr;
  Pair& p = pairs_[key];
  p.a = a;
  p.b = b;
  return &p;
}

void ContactTracker::BeginContact(b2Contact* contact) {
  bool flipped;
  Pair* p = Find(contact, true, flipped);
  ++p->touching;
  p->began = true;
}

void ContactTracker::EndContact(b2Contact* contact) {
  bool flipped;
  if (Pair* p = Find(contact, false, flipped); p && p->touching > 0) --p->touching;
}

// Box2D makes this call before solving and not for sensors, so sensor contacts gather no points
// and the velocities read here are those from before the solve.
void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
  bool flipped;
  Pair* p = Find(contact, false, flipped);
  if (!p) return;
  // Contacts of one pair add up within a sub-step, while the first one in a later sub-step drops
  // the older points.
  if (p->pointsSubStep != subStep_) {
    p->points.clear();
    p->pointsSubStep = subStep_;
  }
  b2WorldManifold world;
  contact->GetWorldManifold(&world);
  int count = contact->GetManifold()->pointCount;
  Vec2 normal = FromB2(flipped ? -world.normal : world.normal);
  for (int i = 0; i < count; ++i) {
    p->points.push_back({FromB2(world.points[i]), normal, world.separations[i]});
  }
  // Only the first sub-step with points sets this, since later ones see velocities the contact may
  // already have changed.
  if (count > 0 && !p->relativeVelocitySet) {
    b2Vec2 at = world.points[0];
    b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(at);
    b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(at);
    p->relativeVelocity = FromB2(flipped ? va - vb : vb - va);
    p->relativeVelocitySet = true;
  }
}

void ContactTracker::Deliver() {
  sides_.clear();
  calls_.clear();
  collisionsUsed_ = 0;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    Collider* a = p.a.Get();
    Collider* b = p.b.Get();
    if (!a || !b) {  // nothing is said to or about a dead collider
      it = pairs_.erase(it);
      continue;
    }
    bool touching = p.touching > 0;
    bool trigger = a->applied_.isTrigger || b->applied_.isTrigger;
    // The exit goes out under the kind its enter had; if the pair still touches, an enter of the
    // new kind follows below in the same delivery.
    if (p.entered && p.enteredAsTrigger != trigger) {  // a trigger became solid or back
      Queue(p, Kind::Exit, p.enteredAsTrigger);
      p.entered = false;
    }
    // A count going 0, 1, 0 within the step gives an enter and an exit; a pair already entered
    // that parts and meets again gives a single stay.
    if (touching || p.began) {
      if (!p.entered) {
        Queue(p, Kind::Enter, trigger);
        p.entered = true;
        p.enteredAsTrigger = trigger;
      } else {
        Queue(p, Kind::Stay, trigger);
      }
      if (!touching) {  // began and ended within the step
        Queue(p, Kind::Exit, trigger);
        p.entered = false;
      }
    } else if (p.entered) {
      Queue(p, Kind::Exit, p.enteredAsTrigger);
      p.entered = false;
    }
    p.began = false;
    p.points.clear();
    p.relativeVelocitySet = false;
    p.relativeVelocity = {};
    if (!touching && !p.entered) {
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  Dispatch();
}

void ContactTracker::Queue(const Pair& pair, Kind kind, bool trigger) {
  QueueSide(*pair.a.Get(), *pair.b.Get(), kind, trigger, pair, true);
  QueueSide(*pair.b.Get(), *pair.a.Get(), kind, trigger, pair, false);
}

void ContactTracker::QueueSide(Collider& self, Collider& other, Kind kind, bool trigger,
                               const Pair& pair, bool flip) {
  size_t collision = 0;
  if (!trigger) {
    // Normals turn to point toward the receiving side, velocities to be the other's.
    if (collisionsUsed_ == collisions_.size()) collisions_.emplace_back();
    collision = collisionsUsed_++;
    Collision& c = collisions_[collision];
    c.contacts.clear();
    c.relativeVelocity = {};
    if (kind != Kind::Exit) {
      for (ContactPoint cp : pair.points) {
        if (flip) cp.normal = -cp.normal;
        c.contacts.push_back(cp);
      }
      // If a falls at 3 m/s onto a resting b, the stored value is (0, 3), b as seen from a; a gets
      // that, and b gets (0, -3).
      c.relativeVelocity = flip ? pair.relativeVelocity : -pair.relativeVelocity;
    }
  }
  size_t side = sides_.size();
  sides_.push_back({&self, &other, collision});
  GameObject* own = self.gameObject();
  Rigidbody* body = self.attachedRigidbody();
  GameObject* bodyObject = body ? body->gameObject() : nullptr;
  // A body on the collider's own object becomes null here, or its behaviours would be called
  // twice.
  for (GameObject* target : {own, bodyObject == own ? nullptr : bodyObject}) {
    if (!target) continue;
    for (auto& component : target->components()) {
      Component* c = component.get();
      if (c == &self || c == body) continue;  // they have nothing to hear
      if (auto* b = c->AsBehaviour(); b && !b->IsDestroyed()) {
        calls_.push_back({kind, trigger, b, side});
      }
    }
  }
}

void ContactTracker::Dispatch() {
  for (const Call& call : calls_) {
    // Handles are resolved anew for each call, as an earlier handler may have destroyed or
    // disabled something; a disabled target misses its exit too.
    Behaviour* target = call.target.Get();
    const Side& side = sides_[call.side];
    Collider* self = side.self.Get();
    Collider* other = side.other.Get();
    if (!target || !self || !other || !target->isActiveAndEnabled()) continue;
    if (call.trigger) {
      switch (call.kind) {
        case Kind::Enter:
          target->OnTriggerEnter(*other);
          break;
        case Kind::Stay:
          target->OnTriggerStay(*other);
          break;
        case Kind::Exit:
          target->OnTriggerExit(*other);
          break;
      }
      continue;
    }
    Collision& c = collisions_[side.collision];
    c.collider = other;
    c.rigidbody = other->attachedRigidbody();
    c.thisCollider = self;
    switch (call.kind) {
      case Kind::Enter:
        target->OnCollisionEnter(c);
        break;
      case Kind::Stay:
        target->OnCollisionStay(c);
        break;
      case Kind::Exit:
        target->OnCollisionExit(c);
        break;
    }
  }
}

}  // namespace engine
