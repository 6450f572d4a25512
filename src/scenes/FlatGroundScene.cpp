#include "scenes/FlatGroundScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ShapeRenderer.h"
#include "race/GameManager.h"
#include "vehicle/Motorcycle_Controller.h"

using namespace engine;

namespace {

void Slab(World& world, const char* name, Vec2 centre, Vec2 size) {
  GameObject* o = world.CreateObject(name);
  o->tag = "street";
  o->transform().SetPosition(Vec3(centre));
  o->AddComponent<BoxCollider>()->size = size;
  auto* r = o->AddComponent<ShapeRenderer>();
  r->SetRectangle(size);
  r->color = Color::Hex(0x6b6f76);
}

}  // namespace

std::shared_ptr<const VehicleContent> LoadVehicleContent(const std::filesystem::path& contentDir) {
  auto content = std::make_shared<VehicleContent>();
  content->vehicles = LoadVehicleModels(contentDir / "vehicles.json");
  content->riders = LoadRiderModels(contentDir / "riders.json");
  return content;
}

Motorcycle_Controller* BuildFlatGround(World& world, std::shared_ptr<const VehicleContent> content,
                                       const FlatGround& options) {
  World::BuildScope scope(world);
  PhysicsWorld::Of(world).SetSubSteps(kVehicleSubSteps);
  Slab(world, "Ground", {200, -0.5f}, {500, 1});
  Vec2 start{options.startX, options.startHeight};
  if (options.dropHeight > 0) {
    Slab(world, "Ledge", {-10, options.dropHeight - 0.5f}, {20, 1});
    start.y = options.dropHeight;
  }
  GameObject* race = world.CreateObject("GameManager");
  auto* gm = race->AddComponent<GameManager>();
  gm->currentVehicle = options.vehicle;
  gm->currentCharacter = options.character;
  gm->generateTrackAtStart = false;
  gm->playerBikePrefab = PlayerVehicleTemplate(std::move(content));
  GameObject* bike =
      world.Instantiate(gm->playerBikePrefab, Vec3(start), {0, 0, options.startAngle});
  return bike->GetComponent<Motorcycle_Controller>();
}
