#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ContentCopy.h"
#include "data/CatalogueFile.h"
#include "data/GameEconomy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "track/LevelGenTool.h"
#include "track/LevelOrders.h"
#include "track/SegmentOrder.h"
#include "track/TrackGenerator.h"
#include "track/levelsRandom.h"

using namespace engine;

namespace {

std::vector<int> Middles(const std::string& order) {
  std::vector<std::string> entries = SegmentOrder::Split(order);
  std::vector<int> out;
  for (size_t i = 1; i + 1 < entries.size(); ++i)
    out.push_back(*SegmentOrder::ParseEntry(entries[i]));
  return out;
}

class LevelsRandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::InitState(5);
    Log::SetQuiet(true);
    GameObject* holder = world.CreateObject("Design");
    generator = holder->AddComponent<TrackGenerator>();
    generator->trackSegments.resize(8);
    generator->predefinedTrackOrders = {"a", "b", "c", "d"};
    design = holder->AddComponent<levelsRandom>();
  }
  void TearDown() override { Log::SetQuiet(false); }

  World world;
  TrackGenerator* generator = nullptr;
  levelsRandom* design = nullptr;
};

TEST_F(LevelsRandomTest, TheInitialRangeFillsOnlyLevelOne) {
  design->min = 2;
  design->max = 5;
  design->totalNumbersToGenerate = 3;
  design->GenerateLevel();
  const auto& orders = generator->predefinedTrackOrders;
  EXPECT_EQ(std::vector<std::string>(orders.begin() + 1, orders.end()),
            (std::vector<std::string>{"b", "c", "d"}));
  std::vector<int> middles = Middles(orders[0]);
  ASSERT_EQ(middles.size(), 3u);
  for (int m : middles) {
    EXPECT_GE(m, 2);
    EXPECT_LT(m, 5);
  }
  EXPECT_EQ(orders[0].substr(0, 2), "1,");
  EXPECT_EQ(orders[0].back(), '1');
  EXPECT_EQ(design->levelsGanerate, orders[0]);
}

TEST_F(LevelsRandomTest, EqualBoundsDrawTheMinimumEverywhere) {
  design->min = design->max = 6;
  design->totalNumbersToGenerate = 4;
  design->startinglevels = 1;
  design->endingLevels = 3;
  design->GenerateLevel();
  EXPECT_EQ(generator->predefinedTrackOrders[1], "1,6,6,6,6,1");
  EXPECT_EQ(generator->predefinedTrackOrders[2], "1,6,6,6,6,1");
  EXPECT_EQ(generator->predefinedTrackOrders[3], "d");
}

TEST_F(LevelsRandomTest, ADrawnCountOfZeroLeavesStartAndEnd) {
  generator->trackSegments.resize(1);  // counts are drawn from 0 to 0
  design->randomGenerate = true;
  design->totalNumbersToGenerate = 5;
  design->GenerateLevel();
  EXPECT_EQ(generator->predefinedTrackOrders[0], "1,1");
}

TEST_F(LevelsRandomTest, RandomCountsStayBelowTheMiddleCount) {
  design->randomGenerate = true;
  design->min = 1;
  design->max = 9;
  design->endingLevels = 4;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    Random::InitState(seed);
    design->GenerateLevel();
    for (const std::string& order : generator->predefinedTrackOrders) {
      EXPECT_LT(Middles(order).size(), 8u) << order;
    }
  }
}

TEST_F(LevelsRandomTest, SetEconomyFillsTheChallangeRange) {
  GameEconomy eco;
  eco.level_detailsChallange.resize(4);
  design->Game_Eco = &eco;
  design->startinglevels = 1;
  design->endingLevels = 3;
  design->frontFlipSet = 400;
  design->backFlipSet = 200;
  design->timeOffsetMultiplier = 11;
  design->SetEconomy();
  for (size_t i = 0; i < 4; ++i) {
    bool set = i == 1 || i == 2;
    const LevelDetailsChallange& r = eco.level_detailsChallange[i];
    EXPECT_EQ(r.requiredStuntsFront, set ? 400 : 0) << i;
    EXPECT_EQ(r.requiredStuntsBack, set ? 200 : 0) << i;
    EXPECT_EQ(r.requiredStunts, set ? 3 : 0) << i << ": the flip count follows the points";
    EXPECT_EQ(r.TimeOffsetMultiplier, set ? 11 : 15) << i;
  }
}

std::vector<std::string> Args(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> args;
  for (std::string word; in >> word;) args.push_back(word);
  return args;
}

class LevelGenToolTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override { Log::SetQuiet(false); }
  int Run(const std::string& line) {
    out.str("");
    err.str("");
    return RunLevelGen(Args(line), content.dir(), out, err);
  }
  tracktest::ContentCopy content;
  std::ostringstream out, err;
};

TEST_F(LevelGenToolTest, RefusesWhatItCannotDoAndWritesNothing) {
  struct Case {
    const char* args;
    const char* reason;
  } cases[] = {
      {"--scene 1 --from 0 --to 2 --min 0 --max 5 --count 3", "fall outside the 20 middle"},
      {"--scene 1 --from 0 --to 2 --min 1 --max 22 --count 3", "1 to 21 fall outside"},
      {"--scene 1 --from 0 --to 2 --min 21 --max 21 --count 3", "21 to 21 fall outside"},
      {"--scene 1 --from 0 --to 2 --min 5 --max 3 --count 3", "--max is below --min"},
      {"--scene 1 --from 3 --to 3 --count 2", "0 <= I < J <= 30"},
      {"--scene 1 --from 0 --to 31 --count 2", "0 <= I < J <= 30"},
      {"--scene 1 --from -1 --to 2 --count 2", "0 <= I < J <= 30"},
      {"--scene 4 --from 0 --to 1 --count 2", "1, 2 or 3"},
      {"--scene 1 --from 0 --to 1", "nothing to do"},
      {"--scene 1 --from 0 --to 1 --count 2 --random", "either --count or --random"},
      {"--scene 1 --from 0 --to 1 --min 2 --max 4", "either --count or --random"},
      {"--scene 1 --from 0 --to 1 --front 200 --back 0 --time 10", "raced in scene 2"},
      {"--scene 2 --from 0 --to 1 --front 150 --back 0 --time 10", "multiple of 200"},
      {"--scene 2 --from 0 --to 1 --front 200 --back 0", "go together"},
      {"--scene 2 --from 0 --to 1 --front 200 --back 0 --time 0", "1 or more"},
      {"--scene 2 --from 0 --to 1 --bogus 1", "unknown option --bogus"},
      {"--scene two --from 0 --to 1 --count 1", "whole number"},
      {"--from 0 --to 1 --count 1", "--scene is required"},
  };
  std::string scene1 = content.Text("levels/scene1.json");
  std::string scene2 = content.Text("levels/scene2.json");
  std::string catalogue = content.Text("catalogue.json");
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), 2) << c.args;
    EXPECT_NE(err.str().find(c.reason), std::string::npos) << c.args << "\n" << err.str();
  }
  EXPECT_EQ(content.Text("levels/scene1.json"), scene1);
  EXPECT_EQ(content.Text("levels/scene2.json"), scene2);
  EXPECT_EQ(content.Text("catalogue.json"), catalogue);
}

TEST_F(LevelGenToolTest, FillsOnlyTheRangeAndKeepsTheFilesLayout) {
  LevelOrders before = ReadLevelOrders(content.File("levels/scene2.json"));
  GameEconomy catalogueBefore = ReadCatalogue(content.File("catalogue.json"));
  ASSERT_EQ(
      Run("--scene 2 --from 3 --to 5 --min 3 --max 8 --count 4 --seed 9 --front 400 --back 200 "
          "--time 12"),
      0)
      << err.str();
  LevelOrders after = ReadLevelOrders(content.File("levels/scene2.json"));
  for (size_t i = 0; i < 30; ++i) {
    if (i == 3 || i == 4) {
      std::vector<int> middles = Middles(after.predefinedTrackOrders[i]);
      ASSERT_EQ(middles.size(), 4u);
      for (int m : middles) {
        EXPECT_GE(m, 3);
        EXPECT_LT(m, 8);
      }
    } else {
      EXPECT_EQ(after.predefinedTrackOrders[i], before.predefinedTrackOrders[i]) << i;
    }
  }
  EXPECT_EQ(content.Text("levels/scene2.json"), LevelOrdersText(after));
  GameEconomy catalogue = ReadCatalogue(content.File("catalogue.json"));
  for (size_t i = 0; i < 30; ++i) {
    const auto& r = catalogue.level_detailsChallange[i];
    const auto& was = catalogueBefore.level_detailsChallange[i];
    if (i == 3 || i == 4) {
      EXPECT_EQ(r.requiredStuntsFront, 400);
      EXPECT_EQ(r.requiredStuntsBack, 200);
      EXPECT_EQ(r.requiredStunts, 3);
      EXPECT_EQ(r.TimeOffsetMultiplier, 12);
    } else {
      EXPECT_EQ(r.requiredStuntsFront, was.requiredStuntsFront) << i;
      EXPECT_EQ(r.TimeOffsetMultiplier, was.TimeOffsetMultiplier) << i;
    }
    EXPECT_EQ(r.Reward_coins, was.Reward_coins) << i;
  }
  // The same seed draws the same orders.
  std::string first = content.Text("levels/scene2.json");
  ASSERT_EQ(Run("--scene 2 --from 3 --to 5 --min 3 --max 8 --count 4 --seed 9"), 0);
  EXPECT_EQ(content.Text("levels/scene2.json"), first);
}

TEST_F(LevelGenToolTest, RandomCountsUseEveryMiddleSegment) {
  ASSERT_EQ(Run("--scene 1 --from 10 --to 30 --random --seed 4"), 0) << err.str();
  LevelOrders after = ReadLevelOrders(content.File("levels/scene1.json"));
  for (size_t i = 10; i < 30; ++i) {
    for (int m : Middles(after.predefinedTrackOrders[i])) {
      EXPECT_GE(m, 1);
      EXPECT_LE(m, 20);
    }
  }
}

TEST(ContentLayoutTest, WritersReproduceTheAuthoredFiles) {
  tracktest::ContentCopy content;
  std::string catalogue = content.Text("catalogue.json");
  EXPECT_EQ(CatalogueLayoutText(catalogue), catalogue);
  for (int scene = 1; scene <= 3; ++scene) {
    std::string file = "levels/scene" + std::to_string(scene) + ".json";
    EXPECT_EQ(LevelOrdersText(ReadLevelOrders(content.File(file))), content.Text(file)) << file;
  }
}

}  // namespace
