#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "race/UIController.h"
#include "scenes/FlatGroundScene.h"
#include "vehicle/IK_Snap1.h"
#include "vehicle/Motorcycle_Controller.h"

// The first vehicle and rider on the flat test ground, driven frame by frame with the
// on-screen buttons.
class VehicleFixture : public ::testing::Test {
 public:
  static std::shared_ptr<const VehicleContent> Content() {
    static auto content =
        LoadVehicleContent(std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content");
    return content;
  }

 protected:
  void SetUp() override {
    engine::Input::Main().ReleaseAll();
    Motorcycle_Controller::crash = false;
    Motorcycle_Controller::crashed = false;
    Motorcycle_Controller::isControllable = true;
    Motorcycle_Controller::score = 0;
  }
  void TearDown() override { engine::Input::Main().ReleaseAll(); }

  // Builds the scene and lets the vehicle settle on its wheels.
  Motorcycle_Controller* Build(FlatGround options = {}, int settleFrames = 60) {
    mc = BuildFlatGround(world, Content(), options);
    Frames(settleFrames);
    return mc;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world.Frame();
      engine::Input::Main().BeginFrame();
    }
  }
  // Runs frames until the next physics step has run.
  void UntilNextStep() {
    int64_t steps = engine::Time::fixedStepCount();
    while (engine::Time::fixedStepCount() == steps) Frames(1);
  }
  void Hold(const char* button) { engine::Input::Main().SetButtonDown(button); }
  void Release(const char* button) { engine::Input::Main().SetButtonUp(button); }
  float Speed() const { return mc->body->velocity().Length(); }

  engine::World world;
  Motorcycle_Controller* mc = nullptr;
};
