#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTestScene.h"
#include "platform/physics/PolygonCollider.h"

using namespace engine;
using physics_test::Scene;

namespace {

struct Probe {
  Vec2 from, direction;
  float distance;  // to the surface
};

struct ShapeCase {
  const char* name;
  std::function<void(GameObject&)> build;  // on an object at the origin
  std::vector<Probe> probes;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.name;
}

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, TheSurfaceIsWhereTheFieldsSay) {
  Scene s;
  GameObject* g = s.world.CreateObject("shape");
  GetParam().build(*g);
  for (const Probe& p : GetParam().probes) {
    auto hit = Physics::Raycast(p.from, p.direction, 20);
    ASSERT_TRUE(hit.has_value()) << "from " << p.from.x << "," << p.from.y;
    EXPECT_NEAR(hit->distance, p.distance, 0.02f) << "from " << p.from.x << "," << p.from.y;
  }
}

const Vec2 kLeft{-1, 0}, kRight{1, 0}, kDown{0, -1}, kUp{0, 1};

std::vector<Vec2> Ring(int corners, float radius) {
  std::vector<Vec2> out;
  for (int i = 0; i < corners; ++i) out.push_back(Vec2{radius, 0}.Rotated(360.0f * i / corners));
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeTest,
    ::testing::Values(
        ShapeCase{"boxWithOffset",
                  [](GameObject& g) {
                    auto* b = g.AddComponent<BoxCollider>();
                    b->size = {2, 1};
                    b->offset = {1, 0};
                  },
                  {{{10, 0}, kLeft, 8}, {{0.5f, 10}, kDown, 9.5f}, {{-10, 0}, kRight, 10}}},
        ShapeCase{"boxScaledAndTurned",
                  [](GameObject& g) {
                    g.transform().SetLocalScale({2, 1, 1});
                    g.transform().SetEulerAngles({0, 0, 90});
                    g.AddComponent<BoxCollider>();  // 2 by 1, stood on end
                  },
                  {{{10, 0}, kLeft, 9.5f}, {{0, 10}, kDown, 9}}},
        ShapeCase{"circleTakesTheLargerScale",
                  [](GameObject& g) {
                    g.transform().SetLocalScale({3, 1, 1});
                    g.AddComponent<CircleCollider>();
                  },
                  {{{0, 10}, kDown, 8.5f}, {{-10, 0}, kRight, 8.5f}}},
        ShapeCase{"capsuleStanding",
                  [](GameObject& g) {
                    auto* c = g.AddComponent<CapsuleCollider>();
                    c->height = 3;
                  },
                  {{{0, 10}, kDown, 8.5f},
                   {{10, 0}, kLeft, 9.5f},
                   {{10, 0.9f}, kLeft, 9.5f},
                   {{0.3f, -10}, kUp, 10 - 1 - std::sqrt(0.25f - 0.09f)}}},
        ShapeCase{"capsuleLying",
                  [](GameObject& g) {
                    auto* c = g.AddComponent<CapsuleCollider>();
                    c->radius = 0.25f;
                    c->height = 2;
                    c->direction = CapsuleCollider::Direction::Horizontal;
                  },
                  {{{10, 0}, kLeft, 9}, {{0, 10}, kDown, 9.75f}}},
        ShapeCase{"capsuleShorterThanWide",
                  [](GameObject& g) { g.AddComponent<CapsuleCollider>()->height = 0.5f; },
                  {{{0, 10}, kDown, 9.5f}, {{10, 0}, kLeft, 9.5f}}},
        ShapeCase{"triangle",
                  [](GameObject& g) {
                    g.AddComponent<PolygonCollider>()->points = {{0, 0}, {2, 0}, {0, 2}};
                  },
                  {{{10, 0.5f}, kLeft, 8.5f}, {{0.5f, 10}, kDown, 8.5f}}},
        ShapeCase{
            "twelveCornersInPieces",
            [](GameObject& g) { g.AddComponent<PolygonCollider>()->points = Ring(12, 1); },
            {{{10, 0}, kLeft, 9}, {{0, 10}, kDown, 9}, {{-10, 0}, kRight, 9}, {{0, -10}, kUp, 9}}},
        ShapeCase{"childOfATurnedBody",
                  [](GameObject& g) {
                    g.transform().SetEulerAngles({0, 0, 90});
                    g.AddComponent<Rigidbody>()->isKinematic = true;
                    GameObject* part = g.world().CreateObject("part", &g.transform());
                    part->transform().SetLocalPosition({2, 0});
                    part->AddComponent<BoxCollider>()->size = {1, 0.4f};  // 0.4 wide, 1 tall
                  },
                  {{{0, 10}, kDown, 7.5f}, {{10, 2}, kLeft, 9.8f}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A collider placed, stepped, then moved by a script writing a transform above it.
struct MoveCase {
  const char* name;
  bool onBody;  // under a kinematic body (the writes are below the body) or static
  std::function<void(Transform& above)> move;
  Probe probe;  // after the move
};

void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << c.name;
}

class ColliderMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ColliderMoveTest, FollowsAWriteToATransformAboveIt) {
  Scene s;
  GameObject* root = s.world.CreateObject("root");
  if (GetParam().onBody) root->AddComponent<Rigidbody>()->isKinematic = true;
  GameObject* above = s.world.CreateObject("above", &root->transform());
  GameObject* shape = s.world.CreateObject("shape", &above->transform());
  shape->transform().SetLocalPosition({1, 0});
  shape->AddComponent<BoxCollider>();
  s.Steps(1);
  ASSERT_NEAR(Physics::Raycast({10, 0}, kLeft, 20)->distance, 8.5f, 0.02f);
  GetParam().move(GetParam().onBody ? above->transform() : root->transform());
  s.Steps(1);
  const Probe& p = GetParam().probe;
  auto hit = Physics::Raycast(p.from, p.direction, 20);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, p.distance, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColliderMoveTest,
    ::testing::Values(
        MoveCase{"staticParentMoved", false,
                 [](Transform& t) { t.SetPosition({2, 0}); }, {{10, 0}, kLeft, 6.5f}},
        MoveCase{"staticParentTurned", false,
                 [](Transform& t) { t.SetEulerAngles({0, 0, 90}); }, {{0, 10}, kDown, 8.5f}},
        MoveCase{"staticParentScaled", false,
                 [](Transform& t) { t.SetLocalScale({2, 1, 1}); }, {{10, 0}, kLeft, 7}},
        MoveCase{"partMovedOnItsBody", true,
                 [](Transform& t) { t.SetLocalPosition({2, 0}); }, {{10, 0}, kLeft, 6.5f}},
        MoveCase{"partTurnedOnItsBody", true,
                 [](Transform& t) { t.SetLocalEulerAngles({0, 0, 90}); },
                 {{0, 10}, kDown, 8.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
