#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "race/Checkpoint.h"
#include "race/GameManager.h"
#include "scenes/FlatGroundScene.h"
#include "scenes/RaceScene.h"
#include "track/TrackContent.h"
#include "vehicle/Motorcycle_Controller.h"

using namespace engine;

namespace {

const std::filesystem::path kContent = std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content";

// The top of the track's ground under x (bridges, ramps and boxes included), if there is any.
std::optional<float> GroundTop(PhysicsWorld& physics, float x) {
  uint32_t mask =
      LayerMask::kAllLayers & ~LayerMask::GetMask("Motorcycle", "Ragdoll", "LevelTriggers");
  auto hit = physics.Raycast({x, 300}, {0, -1}, 600, mask);
  if (!hit) return std::nullopt;
  return hit->point.y;
}

// A crash far along a level, then the revive at a checkpoint far behind: all the way the camera
// looks at the sky and the track from above, never from inside the ground between the two.
struct ReviveCase {
  int level;
  float crashX;       // metres along the track
  float checkpointX;  // metres along the track
};

void PrintTo(const ReviveCase& c, std::ostream* os) {
  *os << "Simple " << c.level << ", crash at " << c.crashX << ", checkpoint at " << c.checkpointX;
}

class ReviveCamera : public ::testing::TestWithParam<ReviveCase> {};

TEST_P(ReviveCamera, NeverLooksFromInsideTheGround) {
  const ReviveCase& c = GetParam();
  Input::Main().ReleaseAll();
  GameManager::runLevel = c.level;
  RaceSceneContent content{LoadVehicleContent(kContent),
                           std::make_shared<TrackContent>(TrackContent::Load(kContent))};
  World world;
  BuildRaceScene(world, kSimpleRaceScene, content);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      world.Frame();
      Input::Main().BeginFrame();
    }
  };
  frames(30 + 3 * 60);  // the start countdown
  GameManager* gm = GameManager::instance;
  PhysicsWorld& physics = PhysicsWorld::Of(world);
  auto crashGround = GroundTop(physics, c.crashX);
  auto checkpointGround = GroundTop(physics, c.checkpointX);
  ASSERT_TRUE(crashGround && checkpointGround);

  // The ride so far ends in a crash far along the track.
  world.Destroy(gm->playerBike->gameObject());
  world.Instantiate(gm->playerBikePrefab, {c.crashX, *crashGround + 0.05f, 0}, {});
  frames(90);
  Motorcycle_Controller* wreck = gm->playerBike.Get();
  ASSERT_NE(wreck, nullptr);
  Motorcycle_Controller::crash = true;
  frames(60);

  GameObject* gate = world.CreateObject("Gate");
  gate->transform().SetPosition({c.checkpointX, *checkpointGround + 0.05f, 0});
  Checkpoint::lastPoint = &gate->transform();
  Checkpoint::moto = gm->playerBikePrefab;
  wreck->ResetToCheckpoint();
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  float lowX = std::min(c.crashX, c.checkpointX) - 15,
        highX = std::max(c.crashX, c.checkpointX) + 15;
  for (int i = 0; i < 2 * 60; ++i) {
    frames(1);
    Vec2 centre = camera->centre();
    EXPECT_GT(centre.x, lowX) << "frame " << i << ": the view stays between crash and checkpoint";
    EXPECT_LT(centre.x, highX) << "frame " << i;
    auto ground = GroundTop(physics, centre.x);
    if (ground) {
      EXPECT_GT(centre.y, *ground) << "frame " << i << ": the view's centre (" << centre.x << ", "
                                   << centre.y << ") is inside the ground";
    }
  }
  Motorcycle_Controller* fresh = gm->playerBike.Get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, wreck);
  EXPECT_NEAR(camera->centre().x, fresh->body->position().x, 8) << "framing the fresh vehicle";
  Checkpoint::lastPoint = {};
  GameManager::runLevel = -1;
}

const ReviveCase kRevives[] = {
    {15, 570, 350},
    {4, 330, 60},
    {5, 420, 200},
};

INSTANTIATE_TEST_SUITE_P(Levels, ReviveCamera, ::testing::ValuesIn(kRevives),
                         [](const ::testing::TestParamInfo<ReviveCase>& info) {
                           return "Simple" + std::to_string(info.param.level);
                         });

}  // namespace
