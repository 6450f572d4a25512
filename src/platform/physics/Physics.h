#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace engine {

/// The physics of the current world, for game code: queries and collision settings.
class Physics {
 public:
  /// The current world's simulation.
  static PhysicsWorld& world();

  /// Metres per second², (0, −9.81) unless set.
  static Vec2 gravity() { return world().gravity(); }
  static void SetGravity(Vec2 gravity) { world().SetGravity(gravity); }

  /// See PhysicsWorld::Raycast.
  static std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                           uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                                           QueryTriggers triggers = QueryTriggers::Ignore) {
    return world().Raycast(origin, direction, maxDistance, layerMask, triggers);
  }
  /// See PhysicsWorld::RaycastDown.
  static std::vector<std::optional<RaycastHit>> RaycastDown(
      std::span<const float> xs, float top, float depth,
      uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
      QueryTriggers triggers = QueryTriggers::Ignore) {
    return world().RaycastDown(xs, top, depth, layerMask, triggers);
  }
  /// See PhysicsWorld::OverlapCircle.
  static std::vector<Collider*> OverlapCircle(Vec2 centre, float radius,
                                              uint32_t layerMask = LayerMask::kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide) {
    return world().OverlapCircle(centre, radius, layerMask, triggers);
  }

  /// Stops (or restores) collisions and trigger calls between two layers.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) {
    world().IgnoreLayerCollision(layerA, layerB, ignore);
  }
  static bool GetIgnoreLayerCollision(int layerA, int layerB) {
    return world().GetIgnoreLayerCollision(layerA, layerB);
  }
  /// Stops (or restores) collisions and trigger calls between two colliders.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true) {
    world().IgnoreCollision(a, b, ignore);
  }
  static bool GetIgnoreCollision(const Collider& a, const Collider& b) {
    return world().GetIgnoreCollision(a, b);
  }
};

}  // namespace engine
