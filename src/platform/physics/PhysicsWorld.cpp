#include "platform/physics/PhysicsWorld.h"

#include <box2d/b2_timer.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeFrame.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

std::vector<std::pair<World*, PhysicsWorld*>>& Registry() {
  static std::vector<std::pair<World*, PhysicsWorld*>> registry;
  return registry;
}

Collider* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

uint64_t PairKey(uint32_t a, uint32_t b) {
  return a < b ? uint64_t(a) << 32 | b : uint64_t(b) << 32 | a;
}

bool Allowed(b2Fixture* f, uint32_t layerMask, QueryTriggers triggers) {
  if (f->IsSensor() && triggers == QueryTriggers::Ignore) return false;
  return (layerMask & LayerMask::Bit(ColliderOf(f)->gameObject()->layer)) != 0;
}

// What a ray met: the fixture, and where along the ray from `from` to `to` (a fraction).
struct RayMet {
  b2Fixture* fixture = nullptr;
  b2Vec2 point, normal;
  float fraction = 1;
};

// Tests one proxy's piece against the ray as b2World::RayCast does, keeping it when met.
bool MeetPiece(b2Fixture* f, int32 child, const b2RayCastInput& input, RayMet& met) {
  b2RayCastOutput output;
  if (!f->RayCast(&output, input, child)) return false;
  met.fixture = f;
  met.point = (1.0f - output.fraction) * input.p1 + output.fraction * input.p2;
  met.normal = output.normal;
  met.fraction = output.fraction;
  return true;
}

RaycastHit HitOf(const RayMet& met, float rayLength) {
  RaycastHit hit;
  hit.collider = ColliderOf(met.fixture);
  hit.rigidbody = hit.collider->attachedRigidbody();
  hit.point = FromB2(met.point);
  hit.normal = FromB2(met.normal);
  hit.distance = met.fraction * rayLength;
  return hit;
}

}  // namespace

/// Box2D asks it whether two fixtures may touch: the layer matrix and the ignored pairs decide.
class PhysicsWorld::Filter final : public b2ContactFilter {
 public:
  explicit Filter(const PhysicsWorld& physics) : physics_(physics) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return physics_.ShouldCollide(*ColliderOf(a), *ColliderOf(b));
  }

 private:
  const PhysicsWorld& physics_;
};

/// Box2D destroys the joints of a body it destroys; the joint components hear of it here.
class PhysicsWorld::Goodbyes final : public b2DestructionListener {
 public:
  void SayGoodbye(b2Joint* joint) override {
    if (auto* j = reinterpret_cast<Joint*>(joint->GetUserData().pointer)) j->joint_ = nullptr;
  }
  void SayGoodbye(b2Fixture*) override {}
};

PhysicsWorld& PhysicsWorld::Of(World& world) {
  for (auto& [w, p] : Registry()) {
    if (w == &world) return *p;
  }
  // The step hook owns the simulation, so it goes with the world, after the world's objects.
  std::shared_ptr<PhysicsWorld> physics(new PhysicsWorld());
  Registry().emplace_back(&world, physics.get());
  world.AddFrameHook(FramePhase::PhysicsStep, [physics] { physics->Step(Time::fixedDeltaTime()); });
  return *physics;
}

PhysicsWorld::PhysicsWorld()
    : b2_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      filter_(std::make_unique<Filter>(*this)),
      tracker_(std::make_unique<ContactTracker>()),
      goodbyes_(std::make_unique<Goodbyes>()) {
  b2_->SetContactFilter(filter_.get());
  b2_->SetContactListener(tracker_.get());
  b2_->SetDestructionListener(goodbyes_.get());
  b2_->SetAutoClearForces(false);  // a step's forces last through all its sub-steps
  b2BodyDef def;
  ground_ = b2_->CreateBody(&def);
  collidesWith_.fill(LayerMask::kAllLayers);
}

PhysicsWorld::~PhysicsWorld() {
  assert(bodies_.empty() && colliders_.empty() && joints_.empty());
  auto& r = Registry();
  r.erase(std::remove_if(r.begin(), r.end(), [&](auto& e) { return e.second == this; }), r.end());
  // Box2D calls back while it is taken apart; nothing is left to hear.
  b2_->SetContactListener(nullptr);
  b2_->SetDestructionListener(nullptr);
}

Vec2 PhysicsWorld::gravity() const {
  return FromB2(b2_->GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 g) {
  b2_->SetGravity(ToB2(g));
}

void PhysicsWorld::SetSubSteps(int steps) {
  assert(steps >= 1);
  subSteps_ = std::max(steps, 1);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
    assert(!"layer numbers run from 0 to 31");
    return;
  }
  auto set = [&](int a, int b) {
    if (ignore) {
      collidesWith_[size_t(a)] &= ~LayerMask::Bit(b);
    } else {
      collidesWith_[size_t(a)] |= LayerMask::Bit(b);
    }
  };
  set(layerA, layerB);
  set(layerB, layerA);
  RefilterLayers(layerA, layerB);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
  return (collidesWith_[size_t(layerA)] & LayerMask::Bit(layerB)) == 0;
}

void PhysicsWorld::RefilterLayers(int layerA, int layerB) {
  for (Collider* c : colliders_) {
    if (c->applied_.layer == layerA || c->applied_.layer == layerB) c->Refilter();
  }
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (!a.id_) a.id_ = NextColliderId();
  if (!b.id_) b.id_ = NextColliderId();
  uint64_t key = PairKey(a.id_, b.id_);
  if (ignore) {
    ignoredPairs_.insert(key);
    ignoringColliders_.try_emplace(a.id_, &a);
    ignoringColliders_.try_emplace(b.id_, &b);
    // Pruning whenever the set has doubled keeps it within twice the live pairs, at a constant
    // cost per pair.
    if (ignoredPairs_.size() >= pruneIgnoredAt_) {
      PruneIgnoredPairs();
      pruneIgnoredAt_ = std::max(kLeastPruneSize, 2 * ignoredPairs_.size());
    }
  } else {
    ignoredPairs_.erase(key);
  }
  a.Refilter();
}

void PhysicsWorld::PruneIgnoredPairs() {
  auto dead = [this](uint32_t id) {
    auto it = ignoringColliders_.find(id);
    return it == ignoringColliders_.end() || !it->second;
  };
  for (auto it = ignoredPairs_.begin(); it != ignoredPairs_.end();) {
    if (dead(uint32_t(*it >> 32)) || dead(uint32_t(*it))) {
      it = ignoredPairs_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(ignoringColliders_, [](const auto& entry) { return !entry.second; });
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
  return a.id_ && b.id_ && ignoredPairs_.count(PairKey(a.id_, b.id_)) > 0;
}

void PhysicsWorld::ForgetCollider(uint32_t id) {
  ignoringColliders_.erase(id);
  for (auto it = ignoredPairs_.begin(); it != ignoredPairs_.end();) {
    if (uint32_t(*it >> 32) == id || uint32_t(*it) == id) {
      it = ignoredPairs_.erase(it);
    } else {
      ++it;
    }
  }
}

bool PhysicsWorld::ShouldCollide(const Collider& a, const Collider& b) const {
  if ((collidesWith_[size_t(a.applied_.layer & 31)] & LayerMask::Bit(b.applied_.layer)) == 0)
    return false;
  return ignoredPairs_.empty() || ignoredPairs_.count(PairKey(a.id_, b.id_)) == 0;
}

Rigidbody* PhysicsWorld::FindBody(const GameObject& object) const {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    auto it = bodyByObject_.find(&t->gameObject());
    if (it != bodyByObject_.end()) return it->second;
  }
  return nullptr;
}

void PhysicsWorld::Add(Rigidbody& body) {
  bodies_.push_back(&body);
  bodyByObject_.emplace(body.gameObject(), &body);
  ++bodiesVersion_;
  // Colliders below may belong to this body now.
  for (Collider* c : colliders_) {
    if (c->transform().IsChildOf(body.transform())) c->needsBuild_ = true;
  }
  pending_ = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
  for (Collider* c : colliders_) {
    if (c->body_ == &body) {
      c->DestroyFixtures();
      c->needsBuild_ = true;
      pending_ = true;
    }
  }
  bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &body));
  ++bodiesVersion_;
  auto it = bodyByObject_.find(body.gameObject());
  if (it != bodyByObject_.end() && it->second == &body) {
    bodyByObject_.erase(it);
    for (Rigidbody* other : bodies_) {  // another body on the same object takes over
      if (other->gameObject() == body.gameObject()) {
        bodyByObject_.emplace(other->gameObject(), other);
        break;
      }
    }
  }
  b2_->DestroyBody(body.body_);  // its joints go too (Goodbyes)
}

void PhysicsWorld::Add(Collider& collider) {
  if (!collider.id_) collider.id_ = NextColliderId();
  colliders_.push_back(&collider);
  collider.needsBuild_ = true;
  pending_ = true;
}

void PhysicsWorld::Remove(Collider& collider) {
  collider.DestroyFixtures();
  colliders_.erase(std::find(colliders_.begin(), colliders_.end(), &collider));
}

void PhysicsWorld::Add(Joint& joint) {
  joints_.push_back(&joint);
}

void PhysicsWorld::Remove(Joint& joint) {
  joint.Release();
  joints_.erase(std::find(joints_.begin(), joints_.end(), &joint));
}

void PhysicsWorld::FlushPending() {
  if (!pending_) return;
  pending_ = false;
  for (Collider* c : colliders_) {
    if (c->needsBuild_) c->Sync();
  }
  for (Rigidbody* b : bodies_) b->ApplyMassIfDirty();
}

void PhysicsWorld::Step(float seconds) {
  // Bodies first take the poses scripts gave their transforms; joints are made from those.
  for (Rigidbody* b : bodies_) b->SyncSettingsAndPose();
  FlushPending();
  for (Collider* c : colliders_) c->Sync();
  for (Rigidbody* b : bodies_) {
    b->ApplyMassIfDirty();
    b->ApplyPushes(seconds);
  }
  for (Joint* j : joints_) j->Sync();

  subStepSeconds_ = seconds / float(subSteps_);
  for (int i = 0; i < subSteps_; ++i) {
    tracker_->NextSubStep();
    b2_->Step(subStepSeconds_, kVelocityIterations, kPositionIterations);
    for (Rigidbody* b : bodies_) b->ClampSpin();
  }
  b2_->ClearForces();

  // Parents first: a child's world pose depends on its parent's.
  byDepth_.clear();
  for (Rigidbody* b : bodies_) {
    int depth = 0;
    for (const Transform* t = b->transform().parent(); t; t = t->parent()) ++depth;
    byDepth_.emplace_back(depth, b);
  }
  std::stable_sort(byDepth_.begin(), byDepth_.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  for (auto& [depth, b] : byDepth_) b->AfterStep();
  for (Joint* j : joints_) j->CheckBreak(1 / subStepSeconds_);  // only marks for destruction

  tracker_->Deliver();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                                uint32_t layerMask, QueryTriggers triggers) {
  FlushPending();
  Vec2 unit = direction.Normalized();
  if (!(maxDistance > 0) || !std::isfinite(maxDistance) || unit == Vec2{}) return std::nullopt;
  // Walks the broad-phase tree as b2World::RayCast does, in the same order with the same sums,
  // but passes over a fixture the mask or trigger rule excludes before testing its shape, and
  // lets the walk inline this callback (the demo driver casts tens of thousands of rays a race).
  struct Closest {
    const b2BroadPhase* broadPhase;
    uint32_t mask;
    QueryTriggers triggers;
    RayMet met;
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
      auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
      b2Fixture* f = proxy->fixture;
      if (!Allowed(f, mask, triggers)) return -1;  // look through it
      if (!MeetPiece(f, proxy->childIndex, input, met)) return input.maxFraction;
      return met.fraction;  // only nearer ones from now on
    }
  } closest;
  closest.broadPhase = &b2_->GetContactManager().m_broadPhase;
  closest.mask = layerMask;
  closest.triggers = triggers;
  b2RayCastInput input;
  input.maxFraction = 1.0f;
  input.p1 = ToB2(origin);
  input.p2 = ToB2(origin + unit * maxDistance);
  closest.broadPhase->RayCast(&closest, input);
  if (!closest.met.fixture) return std::nullopt;
  return HitOf(closest.met, maxDistance);
}

std::vector<std::optional<RaycastHit>> PhysicsWorld::RaycastDown(std::span<const float> xs,
                                                                 float top, float depth,
                                                                 uint32_t layerMask,
                                                                 QueryTriggers triggers) {
  FlushPending();
  std::vector<std::optional<RaycastHit>> hits(xs.size());
  if (xs.empty() || !(depth > 0) || !std::isfinite(depth)) return hits;
  assert(std::is_sorted(xs.begin(), xs.end()));
  // The proxies of the fixtures the rays may meet, by the left side of their boxes.
  struct Candidate {
    b2AABB box;
    b2Fixture* fixture;
    int32 child;
  };
  struct Collect {
    const b2BroadPhase* broadPhase;
    uint32_t mask;
    QueryTriggers triggers;
    std::vector<Candidate> found;
    bool QueryCallback(int32 proxyId) {
      auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
      if (Allowed(proxy->fixture, mask, triggers)) {
        found.push_back({broadPhase->GetFatAABB(proxyId), proxy->fixture, proxy->childIndex});
      }
      return true;
    }
  } collect{&b2_->GetContactManager().m_broadPhase, layerMask, triggers, {}};
  b2AABB region;
  region.lowerBound = ToB2(Vec2{xs.front(), top - depth});
  region.upperBound = ToB2(Vec2{xs.back(), top});
  collect.broadPhase->Query(&collect, region);
  std::vector<Candidate>& candidates = collect.found;
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return a.box.lowerBound.x < b.box.lowerBound.x;
  });
  // Sweeps along x with the proxies whose boxes span it, testing each shape as Raycast's walk
  // does, with the same ends and the nearest fraction so far.
  std::vector<const Candidate*> spanning;
  size_t next = 0;
  for (size_t i = 0; i < xs.size(); ++i) {
    Vec2 origin{xs[i], top};
    while (next < candidates.size() && candidates[next].box.lowerBound.x <= origin.x) {
      spanning.push_back(&candidates[next++]);
    }
    std::erase_if(spanning, [&](const Candidate* c) { return c->box.upperBound.x < origin.x; });
    b2RayCastInput input;
    input.maxFraction = 1.0f;
    input.p1 = ToB2(origin);
    input.p2 = ToB2(origin + Vec2{0, -1} * depth);
    RayMet met;
    for (const Candidate* c : spanning) {
      if (!MeetPiece(c->fixture, c->child, input, met)) continue;
      input.maxFraction = met.fraction;
      if (met.fraction == 0) break;  // the walk ends there too
    }
    if (met.fixture) hits[i] = HitOf(met, depth);
  }
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 centre, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) {
  FlushPending();
  std::vector<Collider*> found;
  if (!(radius > 0)) return found;
  // Walks the broad-phase tree itself, as b2World::QueryAABB does, so that each proxy's own
  // piece is tested (a chain has a proxy per segment; any piece touching the circle has its
  // proxy's box touching the circle's box) and the callback inlines into the walk.
  struct Touching {
    const b2BroadPhase* broadPhase;
    b2CircleShape circle;
    uint32_t mask;
    QueryTriggers triggers;
    std::vector<Collider*>* found;
    bool QueryCallback(int32 proxyId) {
      auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
      b2Fixture* f = proxy->fixture;
      if (!Allowed(f, mask, triggers)) return true;
      b2Transform identity;
      identity.SetIdentity();
      if (b2TestOverlap(&circle, 0, f->GetShape(), proxy->childIndex, identity,
                        f->GetBody()->GetTransform())) {
        found->push_back(ColliderOf(f));
      }
      return true;
    }
  } touching;
  touching.broadPhase = &b2_->GetContactManager().m_broadPhase;
  touching.circle.m_p = ToB2(centre);
  touching.circle.m_radius = radius;
  touching.mask = layerMask;
  touching.triggers = triggers;
  touching.found = &found;
  b2AABB box;
  box.lowerBound = ToB2(centre - Vec2{radius, radius});
  box.upperBound = ToB2(centre + Vec2{radius, radius});
  touching.broadPhase->Query(&touching, box);
  std::sort(found.begin(), found.end(), [](Collider* x, Collider* y) { return x->id_ < y->id_; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace engine

// Box2D times each step and island for its profile (`b2World::GetProfile`), reading the clock a
// dozen times a step. Nothing here reads that profile, and the reads cost a headless race about a
// twentieth of its time; these stand in for the library's own timer (the program's definitions
// come first for the library's calls), so the profile reads zero.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
  return 0;
}
