#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestScene.h"

using namespace engine;
using physics_test::Scene;

namespace {

/// A 4 m plank centred at `at`, kinematic, as a bridge's planks wait to be let go.
Rigidbody* Plank(Scene& s, Vec2 at) {
  GameObject* g = s.Box("plank", at, 0, {4, 0.4f});
  auto* body = g->GetComponent<Rigidbody>();
  body->isKinematic = true;
  return body;
}

TEST(SleepTest, AKinematicBodyAtRestSleepsAndMovingItWakesIt) {
  Scene s;
  Rigidbody* plank = Plank(s, {0, 0});
  s.Steps(50);
  ASSERT_TRUE(plank->IsSleeping()) << "nothing moves it";
  plank->MovePosition({1, 0});
  s.Steps(1);
  EXPECT_FALSE(plank->IsSleeping());
  EXPECT_NEAR(plank->position().x, 1, 1e-5);
  s.Steps(50);
  ASSERT_TRUE(plank->IsSleeping());
  plank->transform().SetPosition({3, 2});  // a script's teleport
  s.Steps(1);
  EXPECT_FALSE(plank->IsSleeping());
  EXPECT_NEAR(plank->position().x, 3, 1e-5);
  EXPECT_NEAR(plank->position().y, 2, 1e-5);
}

TEST(SleepTest, ASleepingPlankHoldsWhatLandsOnIt) {
  Scene s;
  Rigidbody* plank = Plank(s, {0, 0});
  s.Steps(50);
  ASSERT_TRUE(plank->IsSleeping());
  Rigidbody* box = s.Box("box", {0, 3})->GetComponent<Rigidbody>();
  s.Steps(100);
  EXPECT_NEAR(box->position().y, 0.2f + 0.5f, 0.02f) << "resting on the plank's top";
  EXPECT_NEAR(plank->position().y, 0, 1e-6);
}

TEST(SleepTest, ALetGoPlankFallsAtOnceAndStaysAwakeAfterwards) {
  Scene s;
  s.Ground(-3);
  Rigidbody* plank = Plank(s, {0, 0});
  s.Steps(50);
  ASSERT_TRUE(plank->IsSleeping());
  plank->isKinematic = false;  // as a collapsing bridge lets go
  s.Steps(1);
  EXPECT_LT(plank->velocity().y, 0) << "it falls in the first step";
  s.Steps(200);
  EXPECT_NEAR(plank->position().y, -3 + 0.2f, 0.02f) << "landed";
  EXPECT_FALSE(plank->IsSleeping()) << "a dynamic body sleeps only when allowed";
}

TEST(SleepTest, GravityTurnedOnWakesASleepingBody) {
  Scene s;
  Rigidbody* box = s.Box("box", {0, 5})->GetComponent<Rigidbody>();
  box->useGravity = false;
  box->sleepingAllowed = true;
  s.Steps(50);
  ASSERT_TRUE(box->IsSleeping());
  box->useGravity = true;
  s.Steps(10);
  EXPECT_LT(box->position().y, 4.9f);
}

TEST(SleepTest, AWallMovedIntoASleepingBoxPushesIt) {
  Scene s;
  s.Ground();
  Rigidbody* box = s.Box("box", {0, 0.5f})->GetComponent<Rigidbody>();
  box->sleepingAllowed = true;
  GameObject* wall = s.world.CreateObject("wall");  // a collider without a body: static
  wall->transform().SetPosition({-3, 1});
  wall->AddComponent<BoxCollider>()->size = {1, 2};
  s.Steps(60);
  ASSERT_TRUE(box->IsSleeping());
  wall->transform().SetPosition({-0.7f, 1});  // overlaps the box by 0.3 m
  s.Steps(30);
  EXPECT_GT(box->position().x, 0.25f) << "pushed out of the wall";
}

TEST(SleepTest, AGrownShapeWakesItsSleepingBody) {
  Scene s;
  Rigidbody* box = s.Box("box", {0, 2})->GetComponent<Rigidbody>();
  box->useGravity = false;  // asleep in the air, touching nothing
  box->sleepingAllowed = true;
  GameObject* wall = s.world.CreateObject("wall");
  wall->transform().SetPosition({1.2f, 2});
  wall->AddComponent<BoxCollider>()->size = {1, 4};
  s.Steps(60);
  ASSERT_TRUE(box->IsSleeping());
  box->gameObject()->GetComponent<BoxCollider>()->size = {2, 2};  // reaches 0.3 m into the wall
  s.Steps(30);
  EXPECT_LT(box->position().x, -0.2f) << "pushed out of the wall";
}

}  // namespace
