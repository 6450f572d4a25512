#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestSegments.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "race/UIController.h"
#include "track/TrackGenerator.h"
#include "track/TrackSegment.h"

using namespace engine;
using tracktest::MakeSegment;
using tracktest::SegmentShape;

namespace {

class TrackGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::InitState(7);
    Log::SetQuiet(true);
    Log::ClearRecorded();
    container = world.CreateObject("Container");
    generator = world.CreateObject("Generator")->AddComponent<TrackGenerator>();
    generator->trackContainers = {container};
    for (int i = 1; i <= 5; ++i) {
      generator->startSegments.push_back(MakeSegment({.name = "S" + std::to_string(i),
                                                      .length = 20,
                                                      .checkpoint = false,
                                                      .bgHeight = 3,
                                                      .sign = true}));
      generator->endSegments.push_back(
          MakeSegment({.name = "E" + std::to_string(i), .length = 30, .checkpoint = false}));
    }
    for (int i = 1; i <= 8; ++i) {
      generator->trackSegments.push_back(MakeSegment({.name = "M" + std::to_string(i),
                                                      .length = 10.0f + float(i),
                                                      .gap = {1, 4},
                                                      .height = {-2, 2},
                                                      .reset = i == 2,
                                                      .id = i}));
      generator->trackSegmentsBonus.push_back(
          MakeSegment({.name = "B" + std::to_string(i), .id = i}));
    }
  }
  void TearDown() override { Log::SetQuiet(false); }

  std::vector<std::string> Names(const std::vector<GameObject*>& list) {
    std::vector<std::string> names;
    for (GameObject* g : list) names.push_back(g->name);
    return names;
  }
  static TrackSegment* Seg(GameObject* g) { return g->GetComponent<TrackSegment>(); }
  int ShownCheckpoints() {
    int shown = 0;
    for (GameObject* g : generator->generatedTrackObjects) {
      if (Seg(g)->checkPointObject && Seg(g)->checkPointObject->activeSelf()) ++shown;
    }
    return shown;
  }
  bool LogMentions(const std::string& a, const std::string& b) {
    for (const std::string& line : Log::Recorded()) {
      if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    }
    return false;
  }

  World world;
  GameObject* container = nullptr;
  TrackGenerator* generator = nullptr;
};

TEST_F(TrackGeneratorTest, OrdersPickStartMiddleAndEndLists) {
  struct Case {
    const char* order;
    std::vector<std::string> names;
  } cases[] = {
      {"3", {"1 - S3", "2 - E3"}},
      {"2,5", {"1 - S2", "2 - E5"}},
      {"1,4,4,2,1", {"1 - S1", "2 - M4", "3 - M4", "4 - M2", "5 - E1"}},
      {" 1 , 8,2 ", {"1 - S1", "2 - M8", "3 - E2"}},
  };
  for (const Case& c : cases) {
    generator->predefinedTrackOrders = {c.order};
    ASSERT_TRUE(generator->GenerateTrackPredefinedAtRuntime(1)) << c.order;
    EXPECT_EQ(Names(generator->generatedTrackObjects), c.names) << c.order;
    EXPECT_EQ(generator->currentStartSegment->gameObject(),
              generator->generatedTrackObjects.front());
    EXPECT_EQ(generator->currentEndSegment->gameObject(), generator->generatedTrackObjects.back());
    EXPECT_EQ(generator->generatedTrackObjects.front()->transform().parent()->gameObject().name,
              "Track - 1");
  }
}

TEST_F(TrackGeneratorTest, SegmentsChainAlongTheContainerWithTheirOwnDraws) {
  container->transform().SetPosition({5, 2, 0});
  generator->predefinedTrackOrders = {"1,1,2,3,4,5,6,7,8,1"};
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    Random::InitState(seed);
    ASSERT_TRUE(generator->GenerateTrackPredefinedAtRuntime(1));
    auto& list = generator->generatedTrackObjects;
    EXPECT_EQ(list.front()->transform().position(), (Vec3{5, 2, 0}));
    for (size_t i = 1; i < list.size(); ++i) {
      TrackSegment* before = Seg(list[i - 1]);
      Vec3 end = before->segmentEndPoint->position();
      Vec3 at = list[i]->transform().position();
      float gap = at.x - end.x, rise = at.y - end.y;
      EXPECT_GE(gap, before->nextSegmentDistanceMinMax.x - 1e-4f);
      EXPECT_LE(gap, before->nextSegmentDistanceMinMax.y + 1e-4f);
      EXPECT_GE(rise, before->nextSegmentHeightMinMax.x - 1e-4f);
      EXPECT_LE(rise, before->nextSegmentHeightMinMax.y + 1e-4f);
    }
  }
}

TEST_F(TrackGeneratorTest, EachSegmentStartsAtThePreviousEndHeightIncluded) {
  // Segments that climb or drop along their length, with nothing drawn between them: each
  // next one starts exactly at the end point, not at the previous start plus its length.
  generator->startSegments = {MakeSegment({.name = "Up", .length = 20, .rise = 1.5f})};
  generator->trackSegments = {MakeSegment({.name = "Climb", .length = 12, .rise = 2.5f}),
                              MakeSegment({.name = "Drop", .length = 8, .rise = -4})};
  generator->endSegments = {MakeSegment({.name = "Down", .length = 30, .rise = -1})};
  container->transform().SetPosition({3, -2, 0});
  generator->predefinedTrackOrders = {"1,1,2,2,1,1"};
  ASSERT_TRUE(generator->GenerateTrackPredefinedAtRuntime(1));
  std::vector<Vec3> starts;
  for (GameObject* g : generator->generatedTrackObjects)
    starts.push_back(g->transform().position());
  std::vector<Vec3> expected = {{3, -2, 0},  {23, -0.5f, 0}, {35, 2, 0},
                                {43, -2, 0}, {51, -6, 0},    {63, -3.5f, 0}};
  ASSERT_EQ(starts.size(), expected.size());
  for (size_t i = 0; i < starts.size(); ++i) {
    EXPECT_NEAR(starts[i].x, expected[i].x, 1e-4f) << i;
    EXPECT_NEAR(starts[i].y, expected[i].y, 1e-4f) << i;
  }
  EXPECT_NEAR(generator->currentEndSegment->segmentEndPoint->position().y, -4.5f, 1e-4f);
}

TEST_F(TrackGeneratorTest, TwoEntriesSwitchNoCheckpointOn) {
  generator->predefinedTrackOrders = {"2,5"};
  ASSERT_TRUE(generator->GenerateTrackPredefinedAtRuntime(1));
  for (GameObject* g : generator->generatedTrackObjects) EXPECT_FALSE(Seg(g)->isCheckpointEnabled);
}

TEST_F(TrackGeneratorTest, LeadingCommaBuildsNothingAndKeepsThePreviousTrack) {
  generator->predefinedTrackOrders = {"1,3,1", ",3,1"};
  ASSERT_TRUE(generator->GenerateTrackPredefinedAtRuntime(1));
  std::vector<GameObject*> before = generator->generatedTrackObjects;
  size_t objects = world.Objects().size();
  EXPECT_FALSE(generator->GenerateTrackPredefinedAtRuntime(2));
  EXPECT_EQ(generator->generatedTrackObjects, before);
  EXPECT_EQ(world.Objects().size(), objects);
}

TEST_F(TrackGeneratorTest, EveryThirdMiddleSegmentGetsItsCheckpointAndCoins) {
  generator->segmentsbeforeEachCheckpoint = 3;
  generator->predefinedTrackOrders = {"1,1,2,3,4,5,6,7,1"};
  ASSERT_TRUE(generator->GenerateTrackPredefinedAtRuntime(1));
  auto& list = generator->generatedTrackObjects;
  ASSERT_EQ(list.size(), 9u);
  for (int middle = 1; middle <= 7; ++middle) {
    TrackSegment* s = Seg(list[size_t(middle)]);
    bool on = middle == 3 || middle == 6;
    EXPECT_EQ(s->isCheckpointEnabled, on) << middle;
    EXPECT_EQ(s->checkPointObject->activeSelf(), on) << middle;
    EXPECT_EQ(s->coinsContainer->activeSelf(), on) << middle;
  }
}

TEST_F(TrackGeneratorTest, FaultyEntriesStopTheBuildAndNameLevelAndEntry) {
  struct Case {
    const char* order;
    size_t placed;
    const char* entry;
  } cases[] = {
      {"1,2,x,1", 2, "entry 3"},   {"1,2,9,1", 2, "entry 3"}, {"6,2,1", 0, "entry 1"},
      {"1,2,0", 2, "entry 3"},     {"1,2,", 2, "entry 3"},    {"1,-3,1", 1, "entry 2"},
      {"1,70000,1", 1, "entry 2"},
  };
  for (const Case& c : cases) {
    Log::ClearRecorded();
    generator->predefinedTrackOrders = {"1,1", c.order};
    EXPECT_FALSE(generator->GenerateTrackPredefinedAtRuntime(2)) << c.order;
    EXPECT_EQ(generator->generatedTrackObjects.size(), c.placed) << c.order;
    EXPECT_TRUE(LogMentions("level 2", c.entry)) << c.order;
  }
  EXPECT_FALSE(generator->GenerateTrackPredefinedAtRuntime(3)) << "no such level";
  EXPECT_FALSE(generator->GenerateTrackPredefinedAtRuntime(0));
}

TEST_F(TrackGeneratorTest, CheckIfHasCheckPointLeavesTheMiddleOneShown) {
  struct Case {
    const char* order;
    int index;
  } cases[] = {
      {"1,1", 0}, {"1,1,1", 1}, {"1,1,2,1", 1}, {"1,1,2,3,1", 2}, {"1,1,2,3,4,5,6,7,8,1,2,1", 5},
  };
  for (const Case& c : cases) {
    generator->startSegments = {MakeSegment({.name = "S", .checkpoint = true})};
    generator->predefinedTrackOrders = {c.order};
    ASSERT_TRUE(generator->GenerateTrackPredefinedAtRuntime(1));
    generator->CheckIfHasCheckPoint();
    auto& list = generator->generatedTrackObjects;
    for (size_t i = 0; i < list.size(); ++i) {
      TrackSegment* s = Seg(list[i]);
      if (s->checkPointObject) {
        EXPECT_EQ(s->checkPointObject->activeSelf(), int(i) == c.index) << c.order << " " << i;
      }
      EXPECT_FALSE(s->fuelContainer->activeSelf());
    }
    EXPECT_EQ(ShownCheckpoints(), 1) << c.order;
  }
}

TEST_F(TrackGeneratorTest, CheckpointsAreMarkedHalfASecondLater) {
  generator->predefinedTrackOrders = {"1,1,2,1"};
  ASSERT_TRUE(generator->GenerateTrackPredefinedAtRuntime(1));
  generator->CheckIfHasCheckPoint();
  int frames = 0;
  while (generator->IsInvoking("enabelecheck")) {
    world.Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 30) << "0.5 s of 1/60 s frames";
}

TEST_F(TrackGeneratorTest, ResetRecreatesMarkedSegmentsAtTheSameIndexEveryTime) {
  generator->predefinedTrackOrders = {"1,1,2,3,2,1"};
  ASSERT_TRUE(generator->GenerateTrackPredefinedAtRuntime(1));
  generator->CheckIfHasCheckPoint();
  std::vector<std::string> names = Names(generator->generatedTrackObjects);
  std::vector<Vec3> positions;
  for (GameObject* g : generator->generatedTrackObjects)
    positions.push_back(g->transform().position());
  Transform* root = generator->generatedTrackObjects.front()->transform().parent();
  Seg(generator->generatedTrackObjects[2])->coinsContainer->SetActive(true);

  for (int reset = 0; reset < 2; ++reset) {
    std::vector<Handle<GameObject>> before(generator->generatedTrackObjects.begin(),
                                           generator->generatedTrackObjects.end());
    generator->ResetGeneratedTrackSegments();
    world.Frame();
    auto& after = generator->generatedTrackObjects;
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
      bool marked = i == 2 || i == 4;
      EXPECT_EQ(before[i].Get() == nullptr, marked)
          << "the old copy is gone: " << reset << " " << i;
      EXPECT_EQ(after[i]->name, names[i]);
      EXPECT_EQ(after[i]->transform().position(), positions[i]);
      EXPECT_EQ(after[i]->transform().parent(), root);
      if (marked) {
        EXPECT_TRUE(Seg(after[i])->isCheckpointEnabled) << "every middle was marked";
        EXPECT_TRUE(Seg(after[i])->checkPointObject->activeSelf());
        EXPECT_FALSE(Seg(after[i])->coinsContainer->activeSelf()) << "coins as in the template";
      }
    }
  }
}

TEST_F(TrackGeneratorTest, ResetKeepsTheShownCheckpointOfAnUnmarkedSegment) {
  generator->segmentsbeforeEachCheckpoint = 5;
  generator->predefinedTrackOrders = {"1,1,2,3,1"};
  ASSERT_TRUE(generator->GenerateTrackPredefinedAtRuntime(1));
  generator->CheckIfHasCheckPoint();  // index 2: the reset segment 2, never marked by building
  ASSERT_TRUE(Seg(generator->generatedTrackObjects[2])->checkPointObject->activeSelf());
  generator->ResetGeneratedTrackSegments();
  world.Frame();
  EXPECT_EQ(ShownCheckpoints(), 1);
  EXPECT_TRUE(Seg(generator->generatedTrackObjects[2])->checkPointObject->activeSelf());
}

TEST_F(TrackGeneratorTest, BackgroundRowReachesPastBothEnds) {
  for (float length : {7.0f, 25.0f, 60.0f, 500.0f}) {
    generator->backgroundSegments = {
        MakeSegment({.name = "BG", .length = length, .height = {-1, 1}}),
        MakeSegment({.name = "BG2", .length = length * 1.5f})};
    generator->predefinedTrackOrders = {"1,1,5,3,8,1"};
    ASSERT_TRUE(generator->GenerateTrackPredefinedAtRuntime(1));
    GameObject* row = nullptr;
    for (Transform* child : generator->transform().children()) {
      if (child->gameObject().name == "BGs" && !child->gameObject().IsDestroyed()) {
        row = &child->gameObject();
      }
    }
    ASSERT_NE(row, nullptr);
    const auto& pieces = row->transform().children();
    ASSERT_GE(pieces.size(), 3u);
    EXPECT_NEAR(pieces.front()->position().x, -length, 1e-3f) << "a whole piece before the start";
    EXPECT_FLOAT_EQ(pieces.front()->position().y, 3) << "the start segment's height reference";
    float lastSegmentX = generator->generatedTrackObjects.back()->transform().position().x;
    EXPECT_GE(pieces.back()->position().x, lastSegmentX - 1e-3f) << "a piece beyond the end";
    for (size_t i = 1; i < pieces.size(); ++i) {
      EXPECT_LE(pieces[i]->position().x - pieces[i - 1]->position().x, length * 1.5f + 1e-3f);
    }
    world.Destroy(row);
    world.Frame();
  }
}

TEST_F(TrackGeneratorTest, LevelSignGoesToTheHudOnLevelsAndHidesOnBonusTracks) {
  UIController* hud = world.CreateObject("HUD")->AddComponent<UIController>();
  generator->predefinedTrackOrders = {"1,1,1"};
  generator->predefinedBonusTrackOrders = {"1,1,1"};
  ASSERT_TRUE(generator->GenerateTrackPredefinedAtRuntime(1));
  GameObject* sign = generator->currentStartSegment->startSegLevelNumberTextRef;
  EXPECT_EQ(hud->currentOpenedLevel, sign);
  EXPECT_TRUE(sign->activeSelf());

  hud->currentOpenedLevel = nullptr;
  ASSERT_TRUE(generator->GenerateBonusTrackPredefinedAtRuntime(1));
  EXPECT_EQ(hud->currentOpenedLevel, nullptr);
  EXPECT_FALSE(generator->currentStartSegment->startSegLevelNumberTextRef->activeSelf());
  EXPECT_EQ(Names(generator->generatedbonusTrackObjects),
            (std::vector<std::string>{"1 - S1", "2 - B1", "3 - E1"}));
  EXPECT_EQ(generator->generatedbonusTrackObjects.front()->transform().parent()->gameObject().name,
            "BonusTrack - 1");
}

TEST_F(TrackGeneratorTest, EveryContainerGetsATrackAndPlacementNumbersRunOn) {
  GameObject* second = world.CreateObject("Container2");
  second->transform().SetPosition({0, -100, 0});
  generator->trackContainers = {container, second};
  generator->predefinedTrackOrders = {"1,3,2"};
  ASSERT_TRUE(generator->GenerateTrackPredefinedAtRuntime(1));
  EXPECT_EQ(Names(generator->generatedTrackObjects),
            (std::vector<std::string>{"1 - S1", "2 - M3", "3 - E2", "4 - S1", "5 - M3", "6 - E2"}));
  EXPECT_FLOAT_EQ(generator->currentStartSegment->transform().position().y, -100);
}

TEST_F(TrackGeneratorTest, AuthoringLayouts) {
  generator->predefinedTrackOrders = {"9,9", "9,0,7,9"};
  generator->predefinedLevelLoad = 1;
  ASSERT_TRUE(generator->GenerateTrackPredefined());
  auto names = Names(generator->generatedTrackObjects);
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[1], "2 - M1") << "0-based middle entries";
  EXPECT_EQ(names[2], "3 - M8");
  EXPECT_EQ(names[0].substr(0, 5), "1 - M") << "random start from the middle list";
  EXPECT_EQ(names[3].substr(0, 5), "4 - M");

  generator->generatedTrackObjects.clear();
  generator->numberOfSegments = 4;
  generator->GenerateTrack();
  EXPECT_TRUE(generator->generatedTrackObjects.empty());
  EXPECT_EQ(container->transform().childCount(), 6) << "start, four middles, end";
}

}  // namespace
