#include <gtest/gtest.h>

#include "menu/MenuRules.h"
#include "platform/core/Log.h"

namespace {

struct LogQuiet : ::testing::Test {
  void SetUp() override { engine::Log::SetQuiet(true); }
  void TearDown() override { engine::Log::SetQuiet(false); }
};

using MenuRulesTest = LogQuiet;

TEST_F(MenuRulesTest, ALevelButtonStartsOnlyAnOpenLevelUnlessATrialOpensIt) {
  struct Case {
    int level, unlocked;
    bool trial;
    int plays;
  };
  const Case cases[] = {
      {1, 1, false, 1},  {3, 3, false, 3},    {4, 3, false, 3},    {0, 3, false, 1},
      {-2, 3, false, 1}, {12, 40, false, 12}, {31, 30, false, 30}, {20, 3, true, 20},
      {31, 3, true, 30}, {0, 3, true, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(menurules::PlayableLevel(c.level, c.unlocked, c.trial), c.plays)
        << "level " << c.level << " with " << c.unlocked << " open" << (c.trial ? ", trial" : "");
  }
}

TEST_F(MenuRulesTest, IndexesAreHeldInsideTheirList) {
  struct Case {
    int index, count, held;
  };
  for (const Case& c :
       {Case{0, 8, 0}, Case{7, 8, 7}, Case{8, 8, 7}, Case{-1, 8, 0}, Case{5, 0, 0}}) {
    EXPECT_EQ(menurules::ClampedIndex(c.index, c.count, "vehicle"), c.held)
        << c.index << " of " << c.count;
  }
}

TEST_F(MenuRulesTest, ModesOpenAtTheirThresholds) {
  EXPECT_FALSE(menurules::ChallangeOpen(29));
  EXPECT_TRUE(menurules::ChallangeOpen(30));
  EXPECT_FALSE(menurules::MultiplayerOpen(14));
  EXPECT_TRUE(menurules::MultiplayerOpen(15));
}

TEST_F(MenuRulesTest, AGlideStepMovesAShareOfTheWayAndNeverPastIt) {
  EXPECT_FLOAT_EQ(menurules::ScrollTarget(12, 30), 11.0f / 30);
  EXPECT_FLOAT_EQ(menurules::ScrollTarget(1, 30), 0);
  EXPECT_FLOAT_EQ(menurules::ScrollStep(0, 1, 1, 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(menurules::ScrollStep(0, 1, 2, 0.25f), 0.5f);
  EXPECT_FLOAT_EQ(menurules::ScrollStep(0.2f, 0.6f, 2, 1), 0.6f) << "t is held to 1";
}

}  // namespace
