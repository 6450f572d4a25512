/*
 * Finds the simulation that the static calls of Physics pass on to.
 */
#include "platform/physics/Physics.h"

#include <cassert>

#include "platform/core/World.h"

namespace engine {

PhysicsWorld& Physics::world() {
  World* current = World::Current();
  assert(current && "physics needs a world");
  return PhysicsWorld::Of(*current);
}

}  // namespace engine
