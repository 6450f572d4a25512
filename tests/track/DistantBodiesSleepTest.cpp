#include <gtest/gtest.h>

#include <vector>

#include "TrackScene.h"
#include "track/DistantBodiesSleep.h"

using namespace engine;
using tracktest::TrackScene;

namespace {

/// A segment: a long floor, the sleeping rule on its root, and loose 1 m boxes under it.
class DistantBodiesSleepTest : public ::testing::Test, public TrackScene {
 protected:
  DistantBodiesSleepTest() {
    segment = world.CreateObject("Segment");
    GameObject* floor = world.CreateObject("Floor", &segment->transform());
    floor->transform().SetPosition({0, -0.5f});
    floor->AddComponent<BoxCollider>()->size = {400, 1};
    segment->AddComponent<DistantBodiesSleep>();
  }

  Rigidbody* Box(Vec2 at) {
    GameObject* g = world.CreateObject("Box", &segment->transform());
    g->transform().SetPosition(at);
    auto* body = g->AddComponent<Rigidbody>();
    g->AddComponent<BoxCollider>();
    return body;
  }

  GameObject* segment = nullptr;
};

constexpr float kFar = DistantBodiesSleep::kReach + 10;

TEST_F(DistantBodiesSleepTest, ABoxNearTheVehicleNeverSleepsAFarOneDoes) {
  Rigidbody* near = Box({-20 + DistantBodiesSleep::kReach - 5, 0.5f});
  Rigidbody* far = Box({-20 + kFar, 0.5f});
  Rigidbody* behind = Box({-20 - kFar, 0.5f});
  Frames(100);
  EXPECT_FALSE(near->IsSleeping());
  EXPECT_TRUE(far->IsSleeping());
  EXPECT_TRUE(behind->IsSleeping());
}

TEST_F(DistantBodiesSleepTest, ASleepingStackStaysWhereItWasAndWakesBeforeTheVehicleArrives) {
  std::vector<Rigidbody*> stack{Box({kFar, 0.5f}), Box({kFar, 1.5f}), Box({kFar + 0.2f, 2.5f})};
  Frames(150);
  std::vector<Vec2> rested;
  for (Rigidbody* b : stack) {
    ASSERT_TRUE(b->IsSleeping());
    rested.push_back(b->position());
  }
  Frames(200);
  for (size_t i = 0; i < stack.size(); ++i) EXPECT_EQ(stack[i]->position(), rested[i]) << i;
  Move({kFar - DistantBodiesSleep::kReach + 1, 0});  // just within reach
  Frames(1);
  for (Rigidbody* b : stack) EXPECT_FALSE(b->IsSleeping()) << "awake before anything meets it";
  for (size_t i = 0; i < stack.size(); ++i) EXPECT_NEAR(stack[i]->position().x, rested[i].x, 1e-4);
}

TEST_F(DistantBodiesSleepTest, AFarBoxStruckByAnotherWakes) {
  Rigidbody* box = Box({kFar, 0.5f});
  Frames(60);
  ASSERT_TRUE(box->IsSleeping());
  Rigidbody* thrown = Box({kFar - 3, 0.5f});
  thrown->SetVelocity({8, 0});
  Frames(30);
  EXPECT_GT(box->position().x, kFar + 0.5f) << "knocked along";
}

TEST_F(DistantBodiesSleepTest, WithoutAVehicleNothingSleeps) {
  world.Destroy(bike->gameObject());
  Rigidbody* far = Box({kFar, 0.5f});
  Frames(100);
  EXPECT_FALSE(far->IsSleeping());
}

}  // namespace
