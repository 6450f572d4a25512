#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/device/ContentJson.h"
#include "race/Checkpoint.h"
#include "track/SegmentOrder.h"
#include "track/TrackContent.h"
#include "track/TrackGenerator.h"
#include "track/TrackSegment.h"

using namespace engine;

namespace {

const std::filesystem::path kContent = std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content";

TEST(TrackContentTest, AuthoredContentLoads) {
  try {
    TrackContent content = TrackContent::Load(kContent);
    EXPECT_EQ(content.Segments(SegmentKind::Middle).size(), 20u);
  } catch (const ContentError& e) {
    FAIL() << e.what();
  }
}

// Builds level by level in one world, clearing the track between levels.
class BuiltLevels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { content = new TrackContent(TrackContent::Load(kContent)); }
  static void TearDownTestSuite() {
    delete content;
    content = nullptr;
  }
  void SetUp() override {
    Random::InitState(11);
    Log::SetQuiet(true);
    container = world.CreateObject("Container");
    generator = world.CreateObject("TrackGenerator")->AddComponent<TrackGenerator>();
    generator->trackContainers = {container};
  }
  void TearDown() override { Log::SetQuiet(false); }
  void Clear() {
    for (Transform* child : generator->transform().children()) world.Destroy(&child->gameObject());
    world.Frame();
  }
  int ShownTrackCheckpoints() {
    int shown = 0;
    for (Checkpoint* c : world.FindObjectsOfType<Checkpoint>()) {
      if (!c->isStartLineCheckpoint) ++shown;
    }
    return shown;
  }

  static TrackContent* content;
  World world;
  GameObject* container = nullptr;
  TrackGenerator* generator = nullptr;
};
TrackContent* BuiltLevels::content = nullptr;

TEST_F(BuiltLevels, EveryLevelOfEverySceneBuildsWithOneCheckpointShown) {
  for (int scene = 1; scene <= 3; ++scene) {
    content->Configure(*generator, scene);
    for (int level = 1; level <= 30; ++level) {
      SCOPED_TRACE("scene " + std::to_string(scene) + " level " + std::to_string(level));
      ASSERT_TRUE(generator->GenerateTrackPredefinedAtRuntime(level));
      size_t entries =
          SegmentOrder::Split(generator->predefinedTrackOrders[size_t(level - 1)]).size();
      EXPECT_EQ(generator->generatedTrackObjects.size(), entries);
      generator->CheckIfHasCheckPoint();
      EXPECT_EQ(ShownTrackCheckpoints(), 1);
      EXPECT_EQ(world.FindObjectsOfType<Checkpoint>().size(), 2u) << "and the start line";
      Clear();
    }
  }
}

TEST_F(BuiltLevels, EveryBonusTrackBuilds) {
  content->Configure(*generator, 3);
  for (int track = 1; track <= 5; ++track) {
    SCOPED_TRACE("bonus " + std::to_string(track));
    ASSERT_TRUE(generator->GenerateBonusTrackPredefinedAtRuntime(track));
    EXPECT_GE(ShownTrackCheckpoints(), 1);
    Clear();
  }
}

}  // namespace
