#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"

class b2Body;
class b2World;

namespace engine {

class Collider;
class ContactTracker;
class GameObject;
class Joint;
class Rigidbody;
class World;

/// Whether a query reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

/// What a ray hit.
struct RaycastHit {
  /// The collider hit.
  Collider* collider = nullptr;
  /// Its rigid body, or null for a static collider.
  Rigidbody* rigidbody = nullptr;
  /// Where, world metres.
  Vec2 point;
  /// The surface's unit normal there.
  Vec2 normal;
  /// From the ray's origin, metres.
  float distance = 0;
};

/// The rigid-body simulation of one World, made the first time one of its objects needs it and
/// kept as long as that world. It steps at the world's physics phase (after every FixedUpdate of a
/// fixed step), then delivers the step's trigger and contact calls. Metres, kilograms, seconds;
/// angles in degrees.
class PhysicsWorld {
 public:
  /// The simulation of `world`, made on first use.
  static PhysicsWorld& Of(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Metres per second², (0, −9.81) unless set.
  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);
  /// Box2D steps per fixed step, 2 unless set (more holds joints tighter and costs more).
  int subSteps() const { return subSteps_; }
  void SetSubSteps(int steps);

  /// Stops (or restores) collisions and trigger calls between two layers, both ways round.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  /// Stops (or restores) collisions and trigger calls between two colliders.
  void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
  /// Pairs of colliders whose collisions are ignored now (tests).
  size_t ignoredPairCount() const { return ignoredPairs_.size(); }

  /// The closest collider on a layer of `layerMask` that a ray from `origin` along `direction`
  /// meets within `maxDistance` metres. A collider the ray starts inside is not met.
  std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                    uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                                    QueryTriggers triggers = QueryTriggers::Ignore);
  /// What rays straight down from height `top` meet within `depth` metres, one for each of `xs`
  /// (in increasing order), each as Raycast finds it (of two shapes met at the very same
  /// distance, either). One query of the broad-phase tree finds the shapes for them all, and
  /// each ray tests only those whose boxes span its x: a probe of the ground at many points costs
  /// a small part of as many rays.
  std::vector<std::optional<RaycastHit>> RaycastDown(
      std::span<const float> xs, float top, float depth,
      uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
      QueryTriggers triggers = QueryTriggers::Ignore);
  /// Every collider on a layer of `layerMask` touching the circle, in creation order. Triggers
  /// are included unless told otherwise (a blast finds the trigger boxes of a pile).
  std::vector<Collider*> OverlapCircle(Vec2 centre, float radius,
                                       uint32_t layerMask = LayerMask::kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide);

  /// One fixed step of `seconds`: takes the scene's changes, simulates, moves the transforms,
  /// delivers the calls. The world's frame loop calls it.
  void Step(float seconds);

 private:
  friend class Collider;
  friend class ContactTracker;
  friend class Joint;
  friend class Rigidbody;
  class Filter;
  class Goodbyes;

  PhysicsWorld();
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Joint& joint);
  void Remove(Joint& joint);
  void MarkPending() { pending_ = true; }
  /// Builds the colliders added or re-attached since the last step or query.
  void FlushPending();
  uint32_t NextColliderId() { return nextColliderId_++; }
  void ForgetCollider(uint32_t id);
  // Drops the ignored pairs of colliders that have died.
  void PruneIgnoredPairs();
  /// The rigid body on `object` or its nearest ancestor that has one.
  Rigidbody* FindBody(const GameObject& object) const;
  /// Changes whenever a rigid body is added or removed (for caches of `FindBody`).
  uint64_t bodiesVersion() const { return bodiesVersion_; }
  bool ShouldCollide(const Collider& a, const Collider& b) const;
  void RefilterLayers(int layerA, int layerB);
  b2World& box2d() { return *b2_; }
  b2Body& ground() { return *ground_; }
  float subStepSeconds() const { return subStepSeconds_; }

  std::unique_ptr<b2World> b2_;
  std::unique_ptr<Filter> filter_;
  std::unique_ptr<ContactTracker> tracker_;
  std::unique_ptr<Goodbyes> goodbyes_;
  b2Body* ground_ = nullptr;        // the world end of joints without a connected body
  std::vector<Rigidbody*> bodies_;  // creation order
  std::unordered_map<const GameObject*, Rigidbody*> bodyByObject_;
  std::vector<Collider*> colliders_;
  std::vector<Joint*> joints_;
  std::vector<std::pair<int, Rigidbody*>> byDepth_;  // scratch: parents move before children
  std::array<uint32_t, 32> collidesWith_;            // bit b of entry a: layers a and b collide
  std::unordered_set<uint64_t> ignoredPairs_;
  // The colliders of the ignored pairs, by id: a collider that never became active is torn down
  // without a word to the physics, so pairs whose collider has died are dropped now and then.
  std::unordered_map<uint32_t, Handle<Collider>> ignoringColliders_;
  size_t pruneIgnoredAt_ = kLeastPruneSize;
  static constexpr size_t kLeastPruneSize = 64;
  uint32_t nextColliderId_ = 1;
  uint64_t bodiesVersion_ = 0;
  bool pending_ = false;
  int subSteps_ = 2;  // one 0.02 s step lets a jointed rider come apart on hard landings
  float subStepSeconds_ = 0.01f;
};

}  // namespace engine
