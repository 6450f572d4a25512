#pragma once

#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

// Where the vehicle meets the checkpoints and the track's hazards.

/// Whether a checkpoint has been taken, so a return there is possible.
bool HasReturnPoint();
/// Spawns a fresh player vehicle at the last checkpoint taken.
void SpawnAtReturnPoint();
/// The objects of every checkpoint shown in `world`, in creation order.
std::vector<engine::GameObject*> ShownCheckpoints(engine::World& world);
/// Sets off the explosion carried by `object` or below it, if any.
void ExplodeOn(engine::GameObject& object);
