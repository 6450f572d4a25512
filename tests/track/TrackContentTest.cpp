#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "BuiltTracks.h"
#include "ContentCopy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/device/ContentJson.h"
#include "platform/physics/LayerMask.h"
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

// The rider's body volume crashes on entering any volume but the finish, coins, checkpoints,
// fuel and the scripted triggers' layer: a sensor elsewhere would end the ride as it passes.
void ExpectNoSensorCrashesTheRider(const ObjectDescription& o, const std::string& segment) {
  static const int triggers = LayerMask::NameToLayer("LevelTriggers");
  for (const ColliderDescription& c : o.colliders) {
    if (!c.trigger) continue;
    bool harmless = o.layer == triggers || o.tag == "Finish" || o.tag == "Coin" ||
                    o.tag == "Checkpoint" || o.tag == "Fuel";
    EXPECT_TRUE(harmless) << segment << ": " << o.name << " on layer " << o.layer << ", tag "
                          << o.tag;
  }
  for (const ObjectDescription& child : o.children) ExpectNoSensorCrashesTheRider(child, segment);
}

TEST(TrackContentTest, NoSensorCrashesTheRider) {
  TrackContent content = TrackContent::Load(kContent);
  for (SegmentKind kind : {SegmentKind::Start, SegmentKind::Middle, SegmentKind::Bonus,
                           SegmentKind::End, SegmentKind::Background}) {
    for (const auto& segment : content.Segments(kind)) {
      for (const ObjectDescription& o : segment->objects) {
        ExpectNoSensorCrashesTheRider(o, segment->name);
      }
    }
  }
}

using Json = nlohmann::ordered_json;

TEST(TrackContentTest, FaultsNameTheFilePlaceAndWhatIsWrong) {
  struct Case {
    const char* file;
    std::function<void(Json&)> change;
    const char* path;
    const char* fault;
  } cases[] = {
      {"levels/scene1.json", [](Json& j) { j["predefinedTrackOrders"][4] = "1,x,1"; },
       "/predefinedTrackOrders/4", "level 5, entry 2 (\"x\"): not a segment number"},
      {"levels/scene2.json", [](Json& j) { j["predefinedTrackOrders"][0] = "1,3,21,1"; },
       "/predefinedTrackOrders/0",
       "level 1, entry 3 (\"21\"): no such segment among the 20 middle"},
      {"levels/scene3.json", [](Json& j) { j["predefinedBonusTrackOrders"][2] = "1,7,1"; },
       "/predefinedBonusTrackOrders/2",
       "bonus track 3, entry 2 (\"7\"): no such segment among the 6"},
      {"levels/scene1.json", [](Json& j) { j["predefinedTrackOrders"][9] = ",1,1"; },
       "/predefinedTrackOrders/9", "level 10: the order is empty"},
      {"levels/scene1.json", [](Json& j) { j["predefinedTrackOrders"][0] = "4,1,1"; },
       "/predefinedTrackOrders/0", "entry 1 (\"4\"): no such segment among the 3 start"},
      {"levels/scene1.json", [](Json& j) { j["predefinedTrackOrders"][3] = "1,2,0"; },
       "/predefinedTrackOrders/3", "level 4, entry 3 (\"0\"): no such segment among the 3 end"},
      {"levels/scene1.json", [](Json& j) { j["predefinedTrackOrders"].erase(29); },
       "/predefinedTrackOrders", "30 level orders, not 29"},
      {"levels/scene3.json", [](Json& j) { j["predefinedBonusTrackOrders"].erase(0); },
       "/predefinedBonusTrackOrders", "5 bonus orders, not 4"},
      {"levels/scene2.json", [](Json& j) { j["segmentsbeforeEachCheckpoint"] = 0; },
       "/segmentsbeforeEachCheckpoint", "1 or more"},
      {"tracks/middle/03_dirt_kicker.json",
       [](Json& j) {
         j["ground"][0]["points"][0] = Json::array({1, 0});
       },
       "/ground/0/points/0", "starts at [0, 0]"},
      {"tracks/middle/03_dirt_kicker.json", [](Json& j) { j["ground"][0]["surface"] = "ice"; },
       "/ground/0/surface", "a surface is"},
      {"tracks/middle/03_dirt_kicker.json", [](Json& j) { j["colour"] = "#ffffff"; }, "",
       "unknown key \"colour\""},
      {"tracks/middle/03_dirt_kicker.json", [](Json& j) { j.erase("checkpoint"); }, "",
       "missing \"checkpoint\""},
      {"tracks/start/meadow.json", [](Json& j) { j["kind"] = "middle"; }, "/kind",
       "listed as a start segment"},
      {"tracks/end/city.json", [](Json& j) { j["resetOnCheckpoint"] = true; }, "/resetOnCheckpoint",
       "only middle segments"},
      {"tracks/middle/07_launch_ramp.json",
       [](Json& j) { j["objects"][0]["components"][0]["_triggerStayEvt"][0]["target"] = "Lunch"; },
       "/objects/0/components/0/_triggerStayEvt/0", "no object named \"Lunch\""},
      {"tracks/middle/07_launch_ramp.json",
       [](Json& j) { j["objects"][0]["components"][0]["_triggerStayEvt"][0]["call"] = "ForceUp"; },
       "/objects/0/components/0/_triggerStayEvt/0", "has no operation \"ForceUp\""},
      {"tracks/middle/10_barrel_alley.json",
       [](Json& j) { j["objects"][0]["components"][0]["explosionParticle"] = "boom"; },
       "/objects/0/components/0/explosionParticle", "no effect named \"boom\""},
      {"tracks/middle/10_barrel_alley.json",
       [](Json& j) { j["objects"][0]["components"][0]["type"] = "Explosive"; },
       "/objects/0/components/0/type", "no track object component"},
      {"tracks/middle/14_falling_planks.json", [](Json& j) { j["objects"][1].erase("body"); },
       "/objects/0/components/0/plankDrop", "has no \"body\""},
      {"tracks/middle/13_box_pile.json", [](Json& j) { j["objects"][1]["name"] = "Box 2"; },
       "/objects/3", "a second object named \"Box 2\""},
      {"tracks/middle/13_box_pile.json", [](Json& j) { j["objects"][1]["name"] = "Coins here"; },
       "/objects/1", "must not contain \"Coins\""},
      {"tracks/background/hills.json", [](Json& j) { j["ground"][0]["collide"] = true; },
       "/ground/0/collide", "don't collide"},
      {"tracks/segments.json", [](Json& j) { j["trackSegments"][4] = "middle/nowhere.json"; },
       "/trackSegments/4", "no such file"},
      {"tracks/segments.json",
       [](Json& j) { j["backgroundSegments"][0] = "middle/01_meadow_run.json"; }, "/kind",
       "listed as a background segment"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + std::string(" ") + c.path);
    tracktest::ContentCopy copy;
    copy.Edit(c.file, c.change);
    try {
      TrackContent::Load(copy.dir());
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
      if (std::string(c.file) == "tracks/segments.json" && std::string(c.path) == "/kind") {
        EXPECT_EQ(e.File(), copy.File("tracks/middle/01_meadow_run.json"));
      } else {
        EXPECT_EQ(e.File(), copy.File(c.file));
      }
      EXPECT_EQ(e.JsonPath(), c.path);
      EXPECT_NE(e.Fault().find(c.fault), std::string::npos) << e.what();
    }
  }
}

// Builds level by level in one world, clearing the track between levels.
class BuiltLevels : public BuiltTracks {
 protected:
  BuiltLevels() : BuiltTracks(11) {}

  int ShownTrackCheckpoints() {
    int shown = 0;
    for (Checkpoint* c : world.FindObjectsOfType<Checkpoint>()) {
      if (!c->isStartLineCheckpoint) ++shown;
    }
    return shown;
  }
};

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
