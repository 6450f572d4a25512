#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/FlatGroundScene.h"
#include "vehicle/Motorcycle_Controller.h"

using namespace engine;

namespace {

// One fixed step (controller, rider, physics with its sub-steps and events) of the first
// vehicle driving on the flat ground among 50 loose boxes and balls.
void BM_FixedStepWithVehicleAndFiftyBodies(benchmark::State& state) {
  static auto content = LoadVehicleContent(std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content");
  World world;
  Motorcycle_Controller* mc = BuildFlatGround(world, content, {});
  for (int i = 0; i < 50; ++i) {
    GameObject* o = world.CreateObject("Loose " + std::to_string(i));
    o->transform().SetPosition({8.0f + float(i % 10) * 1.5f, 0.6f + float(i / 10) * 1.2f, 0});
    o->AddComponent<Rigidbody>()->mass = 2;
    if (i % 2) {
      o->AddComponent<BoxCollider>()->size = {0.8f, 0.8f};
    } else {
      o->AddComponent<CircleCollider>()->radius = 0.4f;
    }
  }
  Input::Main().ReleaseAll();
  Input::Main().SetButtonDown("Accelerate");
  for (int i = 0; i < 30; ++i) world.Frame();
  // Each frame of 1/60 s holds 0 or 1 steps of 0.02 s: time whole steps.
  for (auto _ : state) {
    int64_t steps = Time::fixedStepCount();
    while (Time::fixedStepCount() == steps) world.Frame();
    benchmark::DoNotOptimize(mc->body->position());
  }
  Input::Main().ReleaseAll();
}
BENCHMARK(BM_FixedStepWithVehicleAndFiftyBodies)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
