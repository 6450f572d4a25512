#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// How a surface slides and bounces. Two touching surfaces mix their values: friction by the
/// geometric mean, bounciness by the larger.
struct PhysicsMaterial {
  /// 0 slides like ice, 1 grips like rubber.
  float friction = 0.6f;
  /// 0 stops dead, 1 bounces back at full speed.
  float bounciness = 0;
};

class ShapeFrame;

/// A shape that collides, or with `isTrigger` one that only reports overlaps. It belongs to the
/// nearest rigid body on its object or an ancestor, at its pose relative to that body; with none
/// it is static. Its layer is its object's. Fields are taken before each physics step.
class Collider : public Behaviour {
 public:
  /// Only reports overlaps (trigger calls), never pushes.
  bool isTrigger = false;
  /// Centre of the shape in the object's local axes, metres.
  Vec2 offset;
  PhysicsMaterial material;

  /// The rigid body this belongs to, or null while static.
  Rigidbody* attachedRigidbody() const { return body_; }
  /// The object's tag ("Untagged" unless set): ground rays read it as the surface.
  const std::string& tag() const;

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 protected:
  /// Whether the shape's own fields (sizes, points) changed since `KeepShape`.
  virtual bool ShapeChanged() const = 0;
  /// Remembers the shape's fields as built.
  virtual void KeepShape() = 0;
  /// Makes the shapes, placed and collected by `frame`.
  virtual void CreateShapes(ShapeFrame& frame) const = 0;

 private:
  friend class ContactTracker;
  friend class PhysicsWorld;
  struct Applied {
    Vec2 offset, scale;
    Vec2 position;  // relative to the body, or the world pose when static
    float angle = 0;
    bool isTrigger = false;
    PhysicsMaterial material;
    int layer = 0;
  };

  void Sync();
  void Rebuild(Rigidbody* body);
  void DestroyFixtures();
  void WakeWhatOverlaps();  // the static body's
  void Refilter();
  void PoseInBody(Rigidbody* body, Vec2& position, float& angle, Vec2& scale);

  PhysicsWorld* physics_ = nullptr;
  uint32_t id_ = 0;  // creation order among colliders, for a fixed event order
  Rigidbody* body_ = nullptr;
  b2Body* staticBody_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  Applied applied_;
  bool needsBuild_ = true;
  // The body FindBody gave, and the hierarchy and body versions it was looked up at: each step
  // asks, and the answer changes only when one of them does.
  Rigidbody* foundBody_ = nullptr;
  uint64_t foundAtHierarchy_ = 0, foundAtBodies_ = 0;
  bool found_ = false;
  // The pose worked out from the transforms below the body (or the world pose and scale when
  // static), and the sum of their pose versions and the hierarchy version it was worked out at.
  struct ChainPose {
    bool known = false;
    uint64_t stamp = 0, hierarchy = 0;
    const Transform* top = nullptr;
    Vec2 position;
    float angle = 0;
    Vec2 scale;
  };
  ChainPose chain_;
};

}  // namespace engine
