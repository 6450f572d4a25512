#include <gtest/gtest.h>

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsTestScene.h"
#include "platform/physics/PhysicsWorld.h"

using namespace engine;
using physics_test::Scene;

namespace {

TEST(LayerMaskTest, TheGameLayersHaveTheirNumbersAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), LayerMask::kIgnoreRaycastLayer);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Motorcycle"), 8);  // boost pads and bridges use the number
  int ragdoll = LayerMask::NameToLayer("Ragdoll");
  int environment = LayerMask::NameToLayer("Environment");
  int triggers = LayerMask::NameToLayer("LevelTriggers");
  for (int layer : {ragdoll, environment, triggers}) EXPECT_GT(layer, 8);
  EXPECT_NE(ragdoll, environment);
  EXPECT_NE(environment, triggers);
  EXPECT_EQ(LayerMask::LayerToName(ragdoll), "Ragdoll");
  EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed numbers are not a name";
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  EXPECT_EQ(LayerMask::GetMask("Motorcycle", std::string("Ragdoll"), "Nowhere"),
            (1u << 8) | (1u << ragdoll));
  EXPECT_EQ(LayerMask::kDefaultRaycastLayers & (1u << 2), 0u);
}

// A box on "Motorcycle" falls from 3 m onto ground on "Environment".
struct FilterCase {
  const char* name;
  bool ignoreLayers;   // IgnoreLayerCollision(ground's layer, box's layer)
  bool ignorePair;     // IgnoreCollision(box, ground)
  bool restoreBefore;  // restore whatever was ignored before the box lands
  bool afterLanding;   // ignore only once the box rests on the ground
  bool moveToLayer;    // instead, the box moves to a layer the ground ignores once it rests
  bool fallsThrough;
};

void PrintTo(const FilterCase& c, std::ostream* os) {
  *os << c.name;
}

class CollisionFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(CollisionFilterTest, BoxRestsOnGroundUnlessTheirCollisionIsIgnored) {
  const FilterCase& c = GetParam();
  Scene s;
  int moto = LayerMask::NameToLayer("Motorcycle");
  int env = LayerMask::NameToLayer("Environment");
  int ragdoll = LayerMask::NameToLayer("Ragdoll");
  GameObject* ground = s.Ground(0, env);
  GameObject* box = s.Box("box", {0, 3}, moto);
  auto ignore = [&](bool on) {
    if (c.ignoreLayers) Physics::IgnoreLayerCollision(env, moto, on);
    if (c.ignorePair)
      Physics::IgnoreCollision(*box->GetComponent<Collider>(), *ground->GetComponent<Collider>(),
                               on);
  };
  if (c.moveToLayer) Physics::IgnoreLayerCollision(ragdoll, env);
  if (!c.afterLanding) ignore(true);
  if (c.restoreBefore) ignore(false);
  s.Steps(100);
  if (c.afterLanding) {
    ASSERT_NEAR(box->transform().position().y, 0.5f, 0.05f) << "rests first";
    ignore(true);
    if (c.moveToLayer) box->layer = ragdoll;
    s.Steps(100);
  }
  float y = box->transform().position().y;
  if (c.fallsThrough) {
    EXPECT_LT(y, -3);
  } else {
    EXPECT_NEAR(y, 0.5f, 0.05f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollisionFilterTest,
    ::testing::Values(
        FilterCase{"collides", false, false, false, false, false, false},
        FilterCase{"layersIgnored", true, false, false, false, false, true},
        FilterCase{"pairIgnored", false, true, false, false, false, true},
        FilterCase{"layersRestored", true, false, true, false, false, false},
        FilterCase{"pairRestored", false, true, true, false, false, false},
        FilterCase{"layersIgnoredWhileResting", true, false, false, true, false, true},
        FilterCase{"pairIgnoredWhileResting", false, true, false, true, false, true},
        FilterCase{"layerChangedWhileResting", false, false, false, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CollisionFilterTest2, LayerIgnoresGoBothWaysAndOnlyForThatPair) {
  Scene s;
  Physics::IgnoreLayerCollision(8, 10);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
  Physics::IgnoreLayerCollision(10, 8, false);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 10));
}

}  // namespace

namespace {

// A template's parts that never show (another vehicle's model) are torn down without ever
// becoming active; their ignored pairs must go with them, or a long session grows by each.
TEST(IgnoredPairs, PairsOfCollidersThatNeverShowedGoWithThem) {
  Scene s;
  GameObject* frame = s.Box("frame", {0, 3});
  GameObject* ground = s.Ground();
  Collider& frameCollider = *frame->GetComponent<Collider>();
  PhysicsWorld& physics = PhysicsWorld::Of(s.world);
  physics.IgnoreCollision(frameCollider, *ground->GetComponent<Collider>());
  for (int i = 0; i < 1000; ++i) {
    GameObject* hidden = s.world.CreateObject("hidden part");
    hidden->SetActive(false);
    physics.IgnoreCollision(*hidden->AddComponent<BoxCollider>(), frameCollider);
    s.world.Destroy(hidden);
    s.Steps(1);
  }
  EXPECT_LE(physics.ignoredPairCount(), 2u * 64u);
  EXPECT_TRUE(physics.GetIgnoreCollision(frameCollider, *ground->GetComponent<Collider>()))
      << "a live pair stays ignored";
  s.Steps(100);
  EXPECT_LT(frame->transform().position().y, -3) << "and the box still falls through the ground";
}

}  // namespace
