#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/EdgeCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTestScene.h"

using namespace engine;
using physics_test::Scene;

namespace {

// A column of things under a ray cast straight down from (0, 10):
//   trigger zone, top at 8.5   (Default, a trigger)
//   "hidden" box, top at 6.5   (Ignore Raycast)
//   "pond" box, top at 4.5     (Water, dynamic)
//   "crate" box, top at 2.5    (Default)
//   ground, top at 0           (Default)
class RaycastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.Ground();
    GameObject* zone = Static("zone", 8, 0);
    zone->GetComponent<Collider>()->isTrigger = true;
    Static("hidden", 6, LayerMask::kIgnoreRaycastLayer);
    GameObject* pond = s.Box("pond", {0, 4}, LayerMask::NameToLayer("Water"));
    pond->GetComponent<Rigidbody>()->isKinematic = true;
    Static("crate", 2, 0);
  }
  GameObject* Static(const char* name, float y, int layer) {
    GameObject* g = s.world.CreateObject(name);
    g->layer = layer;
    g->transform().SetPosition({0, y});
    g->AddComponent<BoxCollider>();
    return g;
  }
  Scene s;
};

struct RayCase {
  const char* name;
  uint32_t mask;
  QueryTriggers triggers;
  float maxDistance;
  const char* expected;  // null: no hit
  float distance;
};

void PrintTo(const RayCase& c, std::ostream* os) {
  *os << c.name;
}

class RaycastMaskTest : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastMaskTest, HitsTheFirstColliderTheMaskAndTriggerRuleAllow) {
  const RayCase& c = GetParam();
  auto hit = Physics::Raycast({0, 10}, {0, -3}, c.maxDistance, c.mask, c.triggers);
  if (!c.expected) {
    EXPECT_FALSE(hit.has_value()) << hit->collider->gameObject()->name;
    return;
  }
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->gameObject()->name, c.expected);
  EXPECT_NEAR(hit->distance, c.distance, 1e-3);
  EXPECT_NEAR(hit->point.y, 10 - c.distance, 1e-3);
  EXPECT_NEAR(hit->normal.y, 1, 1e-5);
  EXPECT_EQ(hit->rigidbody, hit->collider->attachedRigidbody());
  EXPECT_EQ(hit->rigidbody != nullptr, std::string(c.expected) == "pond");
}

constexpr uint32_t kAll = LayerMask::kAllLayers;
const uint32_t kNoWater = LayerMask::kDefaultRaycastLayers & ~LayerMask::GetMask("Water");

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastMaskTest,
    ::testing::Values(
        RayCase{"defaultMaskSkipsTriggerAndIgnoreRaycast", LayerMask::kDefaultRaycastLayers,
                QueryTriggers::Ignore, 20, "pond", 5.5f},
        RayCase{"maskedLayerIsLookedThrough", kNoWater, QueryTriggers::Ignore, 20, "crate", 7.5f},
        RayCase{"everyLayerMeetsIgnoreRaycast", kAll, QueryTriggers::Ignore, 20, "hidden", 3.5f},
        RayCase{"triggersWhenAsked", kAll, QueryTriggers::Collide, 20, "zone", 1.5f},
        RayCase{"groundOnlyThroughEverythingElse", LayerMask::GetMask("Default"),
                QueryTriggers::Ignore, 20, "crate", 7.5f},
        RayCase{"tooShort", kAll, QueryTriggers::Ignore, 3, nullptr, 0},
        RayCase{"emptyLayer", LayerMask::GetMask("UI"), QueryTriggers::Collide, 20, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(RaycastMaskTest, RaysDownAtManyPointsMeetWhatEachRayAloneMeets) {
  const RayCase& c = GetParam();
  // A tilted crate beside the column makes the points on its slope meet a sloping face.
  GameObject* tilted = Static("tilted", 1, 0);
  tilted->transform().SetPosition({1.4f, 1, 0});
  tilted->transform().SetEulerAngles({0, 0, 30});
  std::vector<float> xs = {-2, -0.5f, -0.499f, -0.2f, 0, 0.37f, 0.5f, 1.1f, 1.4f, 1.9f, 3};
  auto hits = Physics::RaycastDown(xs, 10, c.maxDistance, c.mask, c.triggers);
  ASSERT_EQ(hits.size(), xs.size());
  for (size_t i = 0; i < xs.size(); ++i) {
    SCOPED_TRACE(xs[i]);
    auto alone = Physics::Raycast({xs[i], 10}, {0, -1}, c.maxDistance, c.mask, c.triggers);
    ASSERT_EQ(hits[i].has_value(), alone.has_value());
    if (!alone) continue;
    EXPECT_EQ(hits[i]->collider, alone->collider);
    EXPECT_EQ(hits[i]->rigidbody, alone->rigidbody);
    EXPECT_EQ(hits[i]->point, alone->point);  // the same sums, to the last bit
    EXPECT_EQ(hits[i]->normal, alone->normal);
    EXPECT_EQ(hits[i]->distance, alone->distance);
  }
}

TEST_F(RaycastTest, RaysSeeCollidersMadeThisFrameAndTheirTags) {
  GameObject* street = Static("street", 9.5f, 0);  // just made, before any step
  street->tag = "street";
  auto hit = Physics::Raycast({0, 10.3f}, {0, -1}, 0.4f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->tag(), "street");
  EXPECT_FALSE(Physics::Raycast({0, 10.3f}, {0, -1}, 0.2f));
  EXPECT_FALSE(Physics::Raycast({0, 10.3f}, {0, 0}, 5)) << "no direction, no ray";
}

TEST(OverlapCircleTest, FindsTouchingCollidersOnceEachInCreationOrder) {
  Scene s;
  GameObject* far = s.Box("far", {5, 0});
  GameObject* b = s.Box("b", {1.2f, 0});
  GameObject* a = s.Box("a", {-1.2f, 0});
  b->GetComponent<Collider>()->isTrigger = true;
  a->layer = LayerMask::NameToLayer("Water");
  GameObject* two = s.world.CreateObject("two");  // two shapes, one collider each
  two->AddComponent<BoxCollider>();
  two->AddComponent<CircleCollider>()->offset = {0, 0.3f};
  auto names = [](const std::vector<Collider*>& found) {
    std::string out;
    for (Collider* c : found) out += c->gameObject()->name + " ";
    return out;
  };
  EXPECT_EQ(names(Physics::OverlapCircle({0, 0}, 1)), "b a two two ");
  EXPECT_EQ(names(Physics::OverlapCircle({0, 0}, 1, LayerMask::kAllLayers, QueryTriggers::Ignore)),
            "a two two ");
  EXPECT_EQ(names(Physics::OverlapCircle({0, 0}, 1, ~LayerMask::GetMask("Water"))), "b two two ");
  (void)far;
}

TEST(EdgeColliderTest, GroundDrawnInPlusXIsMetFromAboveOnly) {
  Scene s;
  GameObject* ground = s.world.CreateObject("ground");
  ground->AddComponent<EdgeCollider>()->points = {{-20, 0}, {0, 0}, {20, 0}};
  GameObject* above = s.Box("above", {1, 2});
  GameObject* below = s.Box("below", {-1, -1});
  below->GetComponent<Rigidbody>()->SetVelocity({0, 12});  // thrown up through it
  s.Steps(150);
  EXPECT_NEAR(above->transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(below->transform().position().y, 0.5f, 0.05f) << "came up through, landed on top";
  auto hit = Physics::Raycast({0, 3}, {0, -1}, 10);
  ASSERT_TRUE(hit && hit->collider->gameObject() == ground) << "the box at x=1 is not in the way";
  EXPECT_TRUE(Physics::Raycast({5, -3}, {0, 1}, 10)) << "rays meet it from either side";
}

// Bodies at rest in space, gravity off, each a 0.5 m disc of 1 kg on the x axis.
class ExplosionTest : public ::testing::Test {
 protected:
  Rigidbody* Disc(float x, float y = 0) {
    GameObject* g = s.world.CreateObject("disc");
    g->transform().SetPosition({x, y});
    auto* rb = g->AddComponent<Rigidbody>();
    rb->useGravity = false;
    g->AddComponent<CircleCollider>()->radius = 0.5f;
    return rb;
  }
  Scene s;
};

TEST_F(ExplosionTest, FallsOffLinearlyToNothingAtTheRadius) {
  // Surface distances from the centre: 0.5, 2.5, 4.5 (edge of the blast) and 6.5.
  Rigidbody* near = Disc(1);
  Rigidbody* mid = Disc(3);
  Rigidbody* edge = Disc(5);
  Rigidbody* beyond = Disc(7);
  for (Rigidbody* rb : {near, mid, edge, beyond}) {
    rb->AddExplosionForce(10, {0, 0}, 4.5f, 0, ForceMode::Impulse);
  }
  s.Steps(1);
  EXPECT_NEAR(near->velocity().x, 10 * (1 - 0.5f / 4.5f), 1e-3);
  EXPECT_NEAR(mid->velocity().x, 10 * (1 - 2.5f / 4.5f), 1e-3);
  EXPECT_NEAR(edge->velocity().Length(), 0, 1e-4);
  EXPECT_EQ(beyond->velocity(), (Vec2{0, 0}));
  EXPECT_NEAR(near->velocity().y, 0, 1e-5) << "no lift without the modifier";
}

TEST_F(ExplosionTest, TheUpwardModifierLiftsAndAForceActsOverTheStep) {
  Rigidbody* lifted = Disc(3);
  lifted->AddExplosionForce(10, {0, 0}, 5, 3, ForceMode::Impulse);
  Rigidbody* pushed = Disc(-3);
  pushed->AddExplosionForce(10, {0, 0}, 5, 0, ForceMode::Force);
  s.Steps(1);
  Vec2 v = lifted->velocity();
  // From (0, -3) to the centre of mass at (3, 0): 45 degrees up; the share stays 1 - 2.5/5.
  EXPECT_NEAR(v.x, v.y, 1e-3);
  EXPECT_NEAR(v.Length(), 5, 1e-3);
  EXPECT_NEAR(pushed->velocity().x, -5 * 0.02f, 1e-4) << "5 N for one 0.02 s step on 1 kg";
}

TEST_F(ExplosionTest, AKinematicBodyMadeDynamicInTheSameStepStillFeelsTheBlast) {
  Rigidbody* plank = Disc(2);
  plank->isKinematic = true;
  plank->AddExplosionForce(300, {0, 0}, 5, 3, ForceMode::Force);
  plank->isKinematic = false;
  s.Steps(1);
  EXPECT_GT(plank->velocity().x, 0.5f);
  EXPECT_GT(plank->velocity().y, 0.5f);
}

}  // namespace
