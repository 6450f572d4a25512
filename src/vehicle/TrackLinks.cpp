#include "vehicle/TrackLinks.h"

// The checkpoints and explosions live on the track's side; until they are in, there is no
// return point and nothing explodes.

bool HasReturnPoint() {
  return false;
}

void SpawnAtReturnPoint() {}

std::vector<engine::GameObject*> ShownCheckpoints(engine::World&) {
  return {};
}

void ExplodeOn(engine::GameObject&) {}
