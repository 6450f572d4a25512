#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// One point where two colliders touch.
struct ContactPoint {
  /// Where, world metres.
  Vec2 point;
  /// Unit normal pointing from the other collider toward the receiving one.
  Vec2 normal;
  /// Negative when overlapping, metres.
  float separation = 0;
};

/// What a contact call tells the receiving side about the collider it touches.
class Collision {
 public:
  /// The other collider.
  Collider* collider = nullptr;
  /// The other collider's rigid body, or null for a static collider.
  Rigidbody* rigidbody = nullptr;
  /// The receiving side's own collider.
  Collider* thisCollider = nullptr;
  /// The other side's velocity relative to this one at the first contact point, metres per
  /// second, before the step resolved the contact. Zero for an exit.
  Vec2 relativeVelocity;
  /// The touching points this step; empty for an exit.
  std::vector<ContactPoint> contacts;

  /// The other collider's object.
  GameObject* gameObject() const;
};

}  // namespace engine
