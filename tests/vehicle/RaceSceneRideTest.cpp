#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Display.h"
#include "platform/render/Image.h"
#include "platform/render/RenderPass.h"
#include "race/GameManager.h"
#include "scenes/FlatGroundScene.h"
#include "scenes/RaceScene.h"
#include "track/TrackContent.h"
#include "vehicle/Motorcycle_Controller.h"

using namespace engine;

namespace {

const std::filesystem::path kContent = std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content";

// The first levels of race scene 1, ridden with the throttle held: the vehicle starts on the
// spawn point, registers itself and makes its way along the track.
class RaceSceneRide : public ::testing::TestWithParam<int> {};

TEST_P(RaceSceneRide, HoldingTheThrottleRidesAlongTheLevel) {
  Input::Main().ReleaseAll();
  Motorcycle_Controller::crash = Motorcycle_Controller::crashed = false;
  GameManager::runLevel = GetParam();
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
  Motorcycle_Controller* bike = GameManager::instance->playerBike.Get();
  ASSERT_NE(bike, nullptr) << "the vehicle registers itself after its first frame";
  float startX = bike->body->position().x;
  EXPECT_FALSE(Motorcycle_Controller::crash) << "it starts on its wheels";
  Input::Main().SetButtonDown("Accelerate");
  frames(60 * 4);
  EXPECT_GT(bike->body->position().x - startX, 20) << "four seconds of throttle go a long way";
  EXPECT_FALSE(Motorcycle_Controller::crash) << "nothing at the start throws the rider";
  if (const char* shot = std::getenv("RIDGEFLIP_RIDE_SHOT")) {
    std::unique_ptr<Display> display = Display::Create({.headless = true});
    RenderPass pass(world, *display);
    display->RequestCapture([&](Image image) { image.SavePng(shot); });
    frames(1);
  }
  Input::Main().ReleaseAll();
  GameManager::runLevel = -1;
}

INSTANTIATE_TEST_SUITE_P(Levels, RaceSceneRide, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
