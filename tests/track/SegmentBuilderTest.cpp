/*
 * Loads the real track content, instantiates the template of every segment description and
 * compares the resulting objects with that description. The other tests cover the operation names
 * events may call, effect prefabs, fuel placement, lookup of children by name and the return of
 * hazards after a reset. The content is loaded once and shared through a static pointer, while the
 * World belongs to the fixture object, so what one test builds does not reach the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/render/TextRenderer.h"
#include "race/Checkpoint.h"
#include "race/CoinScript.h"
#include "race/FinishLineTrigger.h"
#include "track/AddForceBike.h"
#include "track/Bullet.h"
#include "track/Explosion.h"
#include "track/Explosionbirdge.h"
#include "track/PlayAnimationByTrigger.h"
#include "track/PlayAnimationScript.h"
#include "track/SegmentBuilder.h"
#include "track/TrackContent.h"
#include "track/TrackGenerator.h"
#include "track/TrackObjectTypes.h"
#include "track/TrackSegment.h"
#include "track/TracksAnimations.h"
#include "track/TriggerSystemLoc.h"
#include "track/afterBurner.h"
#include "track/boxImpact.h"
#include "track/woodPlank.h"

using namespace engine;

namespace {

const std::filesystem::path kContent = std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content";

class SegmentBuilderTest : public ::testing::Test {
 protected:
  // GoogleTest calls this once before the first test of the suite, so the content files are parsed
  // a single time. The raw pointer owns the result until TearDownTestSuite deletes it.
  static void SetUpTestSuite() { content = new TrackContent(TrackContent::Load(kContent)); }
  static void TearDownTestSuite() {
    delete content;
    // Cleared so that the static never dangles; a repeated run in the same process loads the
    // content afresh.
    content = nullptr;
  }
  // The flag is set through a static call and outlives the fixture, so TearDown has to switch it
  // back. GoogleTest runs TearDown even when an assertion ended the test body early.
  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override { Log::SetQuiet(false); }

  static Transform* Child(GameObject& g, const std::string& name) {
    return g.transform().Find(name);
  }

  static TrackContent* content;
  // GoogleTest constructs a new fixture for each test, which gives each one an empty world.
  World world;
};
TrackContent* SegmentBuilderTest::content = nullptr;

TEST_F(SegmentBuilderTest, EveryTemplateBuildsItsPartsWhereTheGameLooksForThem) {
  for (SegmentKind kind : {SegmentKind::Start, SegmentKind::Middle, SegmentKind::Bonus,
                           SegmentKind::End, SegmentKind::Background}) {
    std::vector<Prefab> templates = content->Templates(kind);
    const auto& descriptions = content->Segments(kind);
    // Templates and descriptions share one order: index i must name the same segment in both
    // lists, or every comparison below would mix two segments.
    for (size_t i = 0; i < templates.size(); ++i) {
      const SegmentDescription& d = *descriptions[i];
      // Adds the description's file to each failure message in this scope, since the same
      // assertions run for many segments.
      SCOPED_TRACE(d.file.string());
      GameObject* root = world.Instantiate(templates[i], {}, {});
      auto* segment = root->GetComponent<TrackSegment>();
      ASSERT_NE(segment, nullptr);
      EXPECT_EQ(root->name, d.name);
      // IDs count from 1 within each kind: the template at index 0 has ID 1, and the numbering
      // starts again for the next kind.
      EXPECT_EQ(segment->segmentID, int(i + 1));
      EXPECT_FLOAT_EQ(segment->segmentLength, d.EndPoint().x);
      EXPECT_EQ(segment->nextSegmentDistanceMinMax, d.gap);
      EXPECT_EQ(segment->nextSegmentHeightMinMax, d.height);
      EXPECT_EQ(segment->resetOnCheckpoint, d.resetOnCheckpoint);
      ASSERT_NE(segment->segmentEndPoint, nullptr);
      // The root was instantiated with a zero position, so the world position of the end point can
      // be compared directly with the one described.
      EXPECT_EQ(segment->segmentEndPoint->position().xy(), d.EndPoint());

      Transform* terrain = Child(*root, TrackSegment::kTerrainChildName);
      ASSERT_NE(terrain, nullptr);
      // Must stop the test on a mismatch, because the loop below fetches children by the index of
      // the described ground.
      ASSERT_EQ(terrain->childCount(), int(d.ground.size()));
      for (size_t g = 0; g < d.ground.size(); ++g) {
        GameObject& ground = terrain->GetChild(int(g))->gameObject();
        EXPECT_EQ(ground.tag, d.ground[g].surface) << "ground rays read the surface off the tag";
        EXPECT_NE(ground.GetComponent<TerrainRenderer>(), nullptr);
        auto* edge = ground.GetComponent<EdgeCollider>();
        // Background segments are drawn but never ridden, so their grounds must have no edge
        // collider; every other kind must have one.
        EXPECT_EQ(edge != nullptr, kind != SegmentKind::Background);
        if (edge) {
          // The first ground of a start and the last of an end run on, level, out of sight.
          std::vector<Vec2> points = d.ground[g].points;
          bool runsIn = kind == SegmentKind::Start && g == 0;
          bool runsOut = kind == SegmentKind::End && g + 1 == d.ground.size();
          if (runsIn) {
            // Guards the front() calls below, which are undefined on an empty vector.
            ASSERT_GE(edge->points.size(), 2u);
            EXPECT_EQ(edge->points.front().y, points.front().y);
            EXPECT_LE(edge->points.front().x, points.front().x - 30);
            // The added point is copied from the collider into the expected list, because its
            // exact x is left open. With a first described point at x = 0, any start at x = -30 or
            // further left passes. The equality check below then proves that just this one point
            // was added and all others are unchanged.
            points.insert(points.begin(), edge->points.front());
          }
          if (runsOut) {
            ASSERT_GE(edge->points.size(), 2u);
            EXPECT_EQ(edge->points.back().y, points.back().y);
            EXPECT_GE(edge->points.back().x, points.back().x + 30);
            // Mirrors the run-in on the other side: the extra point lies at least 30 beyond the
            // last described one, at the same height.
            points.push_back(edge->points.back());
          }
          EXPECT_EQ(edge->points, points);
          EXPECT_EQ(ground.GetComponent<TerrainRenderer>()->surface(), points)
              << "the ground drawn is the ground ridden";
        }
      }

      bool middle = kind == SegmentKind::Middle || kind == SegmentKind::Bonus;
      // Only middle and bonus segments carry a gate here; the start line of a start segment is
      // tested separately below and is not stored in checkPointObject.
      EXPECT_EQ(segment->checkPointObject != nullptr, middle);
      if (GameObject* gate = segment->checkPointObject) {
        EXPECT_FALSE(gate->activeSelf()) << "off until the generator shows it";
        EXPECT_EQ(gate->tag, "Checkpoint");
        auto* checkpoint = gate->GetComponent<Checkpoint>();
        ASSERT_NE(checkpoint, nullptr);
        EXPECT_FALSE(checkpoint->isStartLineCheckpoint);
        EXPECT_NE(checkpoint->objectToChangeColor, nullptr);
        EXPECT_TRUE(gate->GetComponent<Collider>()->isTrigger);
      }
      // The container exists exactly when the description lists coins, so an empty list gives a
      // null pointer and not an empty object.
      EXPECT_EQ(segment->coinsContainer != nullptr, !d.coins.empty());
      if (GameObject* coins = segment->coinsContainer) {
        EXPECT_FALSE(coins->activeSelf());
        ASSERT_EQ(coins->transform().childCount(), int(d.coins.size()));
        for (Transform* coin : coins->transform().children()) {
          EXPECT_EQ(coin->gameObject().tag, "Coin");
          EXPECT_TRUE(coin->gameObject().GetComponent<CircleCollider>()->isTrigger);
          EXPECT_NE(coin->gameObject().GetComponent<CoinScript>(), nullptr);
          EXPECT_NE(coin->Find("coin"), nullptr);
        }
      }
      EXPECT_EQ(segment->fuelContainer != nullptr, d.fuel.has_value());
      if (GameObject* can = segment->fuelContainer) {
        EXPECT_EQ(can->tag, "Fuel");
        Transform* refill = can->transform().Find("fuelRefill");
        ASSERT_NE(refill, nullptr);
        EXPECT_TRUE(refill->gameObject().GetComponent<Collider>()->isTrigger);
      }
      if (kind == SegmentKind::Start) {
        Transform* line = Child(*root, SegmentBuilder::kStartLineName);
        ASSERT_NE(line, nullptr);
        // Unlike the gates of middle segments, the start line is on from the beginning.
        EXPECT_TRUE(line->gameObject().activeSelf());
        EXPECT_TRUE(line->gameObject().GetComponent<Checkpoint>()->isStartLineCheckpoint);
        ASSERT_NE(segment->startSegmentBGHeightReference, nullptr);
        EXPECT_FLOAT_EQ(segment->startSegmentBGHeightReference->position().y, *d.backgroundHeight);
        ASSERT_NE(segment->startSegLevelNumberTextRef, nullptr);
        EXPECT_NE(segment->startSegLevelNumberTextRef->GetComponent<TextRenderer>(), nullptr);
      }
      if (kind == SegmentKind::End) {
        Transform* gate = Child(*root, SegmentBuilder::kFinishGateName);
        ASSERT_NE(gate, nullptr);
        auto* trigger = gate->gameObject().GetComponent<FinishLineTrigger>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(trigger->objectsToEnable.size(), d.finish->objectsToEnable.size());
        Transform* volume = gate->Find(SegmentBuilder::kFinishVolumeName);
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(volume->gameObject().tag, "Finish");
        EXPECT_TRUE(volume->gameObject().GetComponent<Collider>()->isTrigger);
        // A vehicle jumping the last gap high over the gate still crosses the line.
        auto* box = volume->gameObject().GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        // The offset is the box's centre and the size its full height, so the top edge is offset
        // plus half the size: an offset of 8 with a height of 24 gives 8 + 12 = 20, which just
        // passes.
        EXPECT_GE(box->offset.y + box->size.y / 2, 20);
      }
      if (kind == SegmentKind::Background) {
        EXPECT_TRUE(root->GetComponentsInChildren<Collider>(true).empty()) << "scenery only";
      }
      // Removes the segment at once, so the next template is built without the previous one beside
      // it.
      world.DestroyImmediate(root);
    }
  }
}

// Adds each component type to an object and asks it for every operation listed under its type
// name. A listed name that the component does not know fails with a message such as "Bullet.Name".
TEST_F(SegmentBuilderTest, ComponentOperationsAreTheOnesEventsMayCall) {
  struct Case {
    // Serves both as the object's name and as the key for OperationsOf, so it must match the
    // spelling used there.
    const char* type;
    // Returns the common base type, which lets one loop call HasOperation on every component.
    std::function<Behaviour*(GameObject&)> add;
  } cases[] = {
      {"AddForceBike", [](GameObject& g) { return g.AddComponent<AddForceBike>(); }},
      {"afterBurner", [](GameObject& g) { return g.AddComponent<afterBurner>(); }},
      {"Explosion", [](GameObject& g) { return g.AddComponent<Explosion>(); }},
      {"Explosionbirdge", [](GameObject& g) { return g.AddComponent<Explosionbirdge>(); }},
      {"boxImpact", [](GameObject& g) { return g.AddComponent<boxImpact>(); }},
      {"woodPlank", [](GameObject& g) { return g.AddComponent<woodPlank>(); }},
      {"Bullet", [](GameObject& g) { return g.AddComponent<Bullet>(); }},
      {"TriggerSystemLoc", [](GameObject& g) { return g.AddComponent<TriggerSystemLoc>(); }},
      {"PlayAnimationByTrigger",
       [](GameObject& g) { return g.AddComponent<PlayAnimationByTrigger>(); }},
      {"PlayAnimationScript", [](GameObject& g) { return g.AddComponent<PlayAnimationScript>(); }},
      {"TracksAnimations", [](GameObject& g) { return g.AddComponent<TracksAnimations>(); }},
  };
  for (const Case& c : cases) {
    GameObject* g = world.CreateObject(c.type);
    // Switched off before the component is added, so the component never sits on an active object
    // in this test.
    g->SetActive(false);
    Behaviour* b = c.add(*g);
    for (const std::string& op : OperationsOf(c.type)) {
      EXPECT_TRUE(b->HasOperation(op)) << c.type << "." << op;
    }
  }
  // Compares whole vectors, so a missing, additional or reordered name fails.
  EXPECT_EQ(
      OperationsOf("AddForceBike"),
      (std::vector<std::string>{"ForceUP", "Freezrotation", "Speeddec", "PlayAudio", "StopAudio"}));
}

TEST_F(SegmentBuilderTest, EffectsBuildTheirParticles) {
  // Shared ownership lets the builder and the loop below use the same map.
  auto effects =
      std::make_shared<EffectDescriptions>(ReadEffectsFile(kContent / "tracks" / "effects.json"));
  SegmentBuilder builder(effects);
  for (const auto& [name, effect] : *effects) {
    GameObject* g = world.Instantiate(builder.Effect(name), {3, 4}, {});
    EXPECT_EQ(g->name, name);
    EXPECT_NE(g->GetComponentInChildren<ParticleSystem>(true), nullptr) << name;
    // The effect is placed with a two-dimensional position; z must come out as 0.
    EXPECT_EQ(g->transform().position(), (Vec3{3, 4, 0}));
  }
  // An unknown name yields a prefab that tests as false, which callers can check before
  // instantiating.
  EXPECT_FALSE(builder.Effect("none")) << "an unknown effect builds nothing";
}

TEST_F(SegmentBuilderTest, AddFuelPutsACanBesideTheCheckpoint) {
  GameObject* root = world.Instantiate(content->Templates(SegmentKind::Middle)[2], {}, {});
  auto* segment = root->GetComponent<TrackSegment>();
  // Set before AddFuel, which uses it to place the can: with the checkpoint at local x = 12, the
  // can must land at 17.
  segment->xOffsetCheckpoint = 5;
  segment->AddFuel();
  ASSERT_NE(segment->fuelContainer, nullptr);
  EXPECT_EQ(segment->fuelContainer->transform().parent()->gameObject().name,
            TrackSegment::kTerrainChildName);
  EXPECT_FLOAT_EQ(segment->fuelContainer->transform().localPosition().x,
                  segment->checkPointObject->transform().localPosition().x + 5);
  EXPECT_NE(segment->fuelContainer->transform().Find("fuelRefill"), nullptr);
}

// The names given are only parts of the object names: "Coins" matches both "Coins A" and "Coins
// B", and the later one is kept. The gates lie inside the coin objects, so the search has to go
// deeper than the root's direct children.
TEST_F(SegmentBuilderTest, GetRefTakesTheLastMatchOfEachName) {
  GameObject* root = world.CreateObject("Segment");
  auto* segment = root->AddComponent<TrackSegment>();
  segment->coinsNameRef = "Coins";
  segment->checkPointNameRef = "Gate";
  segment->endpointNameRef = "End";
  GameObject* a = world.CreateObject("Coins A", &root->transform());
  GameObject* inner = world.CreateObject("Gate 1", &a->transform());
  GameObject* b = world.CreateObject("Coins B", &root->transform());
  GameObject* gate = world.CreateObject("Gate 2", &b->transform());
  GameObject* end = world.CreateObject("End", &root->transform());
  segment->getRef();
  EXPECT_EQ(segment->coinsContainer, b);
  EXPECT_EQ(segment->checkPointObject, gate);
  EXPECT_EQ(segment->segmentEndPoint, &end->transform());
  // Matches that were passed over are switched off too, not just the ones kept. Since activeSelf
  // ignores parents, "Gate 1" must have been switched off itself.
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(inner->activeSelf());
  EXPECT_FALSE(gate->activeSelf());
}

TEST_F(SegmentBuilderTest, AResetBringsSpentHazardsBack) {
  GameObject* container = world.CreateObject("Container");
  auto* generator = world.CreateObject("TrackGenerator")->AddComponent<TrackGenerator>();
  generator->trackContainers = {container};
  content->Configure(*generator, 1);
  // Assigned after Configure, so this single order is the one in place when the track is
  // generated.
  generator->predefinedTrackOrders = {"1,1,10,1"};  // a barrel alley
  ASSERT_TRUE(generator->GenerateTrackPredefinedAtRuntime(1));
  generator->CheckIfHasCheckPoint();
  // Searches the segment anew on each call, so the check after the reset does not rely on a
  // pointer taken before it.
  auto barrel = [&] {
    return generator->generatedTrackObjects[2]->GetComponentInChildren<Explosion>();
  };
  barrel()->gameObject()->GetComponent<Collider>()->SetEnabled(false);  // spent
  generator->ResetGeneratedTrackSegments();
  // The check waits for one frame, so the barrel need not be back the moment the reset returns.
  world.Frame();
  EXPECT_TRUE(barrel()->gameObject()->GetComponent<Collider>()->enabled());
}

}  // namespace
