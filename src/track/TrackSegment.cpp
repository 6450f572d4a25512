#include "track/TrackSegment.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace {
void CollectDescendants(engine::Transform& node, std::vector<engine::Transform*>& out) {
  for (engine::Transform* child : node.children()) {
    out.push_back(child);
    CollectDescendants(*child, out);
  }
}
}  // namespace

void TrackSegment::getRef() {
  std::vector<engine::Transform*> descendants;
  CollectDescendants(transform(), descendants);
  for (engine::Transform* t : descendants) {
    engine::GameObject& g = t->gameObject();
    if (g.name.find(coinsNameRef) != std::string::npos) {
      coinsContainer = &g;
      g.SetActive(false);
    }
    if (g.name.find(checkPointNameRef) != std::string::npos) {
      checkPointObject = &g;
      g.SetActive(false);
    }
    if (g.name.find(endpointNameRef) != std::string::npos) segmentEndPoint = t;
  }
}

void TrackSegment::AddFuel() {
  std::vector<engine::Transform*> descendants;
  CollectDescendants(transform(), descendants);
  engine::Transform* terrain = nullptr;
  for (engine::Transform* t : descendants) {
    if (t->gameObject().name == kTerrainChildName) {
      terrain = t;
      break;
    }
  }
  if (!terrain || !instantFuelTank) return;
  engine::GameObject* can = gameObject()->world().Instantiate(instantFuelTank, terrain);
  fuelContainer = can;
  float checkpointX = checkPointObject ? checkPointObject->transform().localPosition().x : 0;
  can->transform().SetLocalPosition({checkpointX + xOffsetCheckpoint, 0, 0});
}
