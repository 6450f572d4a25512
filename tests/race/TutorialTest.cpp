#include <gtest/gtest.h>

#include "CaseNames.h"
#include "race/HudFixture.h"
#include "race/TutorialLevel.h"
#include "race/Tutorialpanel.h"

using namespace engine;

namespace {

class Tutorial : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    eco.level_details[0].isTutorial = eco.level_details[1].isTutorial = true;
  }
};

struct TutorialCase {
  const char* name;
  LevelType mode;
  int level;
  bool tutorial;
};

void PrintTo(const TutorialCase& c, std::ostream* os) {
  *os << c.name;
}

// Only Simple races are tutorials, though the Simple table marks levels 1 and 2 in every mode.
const TutorialCase kCases[] = {
    {"simple level 1", LevelType::Simple, 1, true},
    {"simple level 2", LevelType::Simple, 2, true},
    {"simple level 3", LevelType::Simple, 3, false},
    {"challange level 1", LevelType::Challange, 1, false},
    {"multiplayer level 2", LevelType::Multiplayer, 2, false},
};

class TutorialModes : public Tutorial, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(TutorialModes, OnlySimpleTutorialLevelsTeach) {
  const TutorialCase& c = GetParam();
  Open(c.mode == LevelType::Simple ? kSimpleRaceScene : kChallengeRaceScene, c.level, c.mode);
  EXPECT_EQ(IsTutorialRace(race()), c.tutorial) << c.name;
  const bool level1 = c.tutorial && c.level == 1, level2 = c.tutorial && c.level == 2;
  EXPECT_EQ(ui().raceTutorial->activeSelf(), level1) << c.name;
  EXPECT_EQ(ui().brake->activeSelf(), !level1) << c.name;
  EXPECT_TRUE(ui().accelerate->activeSelf()) << c.name;
  EXPECT_EQ(ui().left->activeSelf(), !c.tutorial) << c.name;
  for (GameObject* trigger : race().Level1Triggers) {
    EXPECT_EQ(trigger->activeSelf(), level1) << c.name;
  }
  for (GameObject* trigger : race().Level2Triggers) {
    EXPECT_EQ(trigger->activeSelf(), level2) << c.name;
  }
  EXPECT_EQ(race().RaceClockRuns(), !c.tutorial) << c.name << ": the clock runs off tutorials";
}

INSTANTIATE_TEST_SUITE_P(Modes, TutorialModes, ::testing::ValuesIn(kCases), RowName());

TEST_F(Tutorial, HoldingTheThrottleClosesTheRaceHintTwoSecondsLater) {
  Open(kSimpleRaceScene, 1);
  ASSERT_TRUE(ui().raceTutorial->activeSelf());
  Seconds(3);  // the vehicle takes no input during the countdown
  Input::Main().SetButtonDown("Accelerate");
  Seconds(1.8f);
  EXPECT_TRUE(ui().raceTutorial->activeSelf());
  Seconds(0.4f);
  EXPECT_FALSE(ui().raceTutorial->activeSelf());
  EXPECT_TRUE(ui().raceTutorial->GetComponent<Tutorialpanel>()->shown);
  EXPECT_TRUE(ui().brake->activeSelf()) << "the panel's listed buttons show";
  EXPECT_TRUE(ui().left->activeSelf());
}

// A tip waits for its control only so long: five seconds of riding later it closes and gives
// the buttons back, used or not. The countdown does not count.
TEST_F(Tutorial, AnUnusedTipGetsOutOfTheWayAfterFiveSecondsOfRiding) {
  Open(kSimpleRaceScene, 1);
  ASSERT_TRUE(ui().raceTutorial->activeSelf());
  Seconds(2.5f);  // the rest of the countdown
  Seconds(4.8f);
  EXPECT_TRUE(ui().raceTutorial->activeSelf());
  Seconds(0.4f);
  EXPECT_FALSE(ui().raceTutorial->activeSelf());
  EXPECT_TRUE(ui().brake->activeSelf()) << "the panel's listed buttons show";
}

TEST_F(Tutorial, ABrakeHintShowsOnlyTheBrake) {
  Open(kSimpleRaceScene, 1);
  ui().StartTutorial("brake");
  EXPECT_TRUE(ui().brake->activeSelf());
  EXPECT_FALSE(ui().accelerate->activeSelf());
  EXPECT_TRUE(ui().brakeTutorial->activeSelf());
  EXPECT_FALSE(ui().raceTutorial->activeSelf());
}

// On the second tutorial level a held lean pushes for 0.2 s, then rests for 3 s.
TEST_F(Tutorial, LevelTwoLimitsALeanToAFifthOfASecond) {
  Open(kSimpleRaceScene, 2);
  Seconds(3);
  Input::Main().SetButtonDown("Left");
  Seconds(0.1f);
  EXPECT_FALSE(ui().leftfalse);
  Seconds(0.2f);
  EXPECT_TRUE(ui().leftfalse);
  Seconds(2.8f);
  EXPECT_TRUE(ui().leftfalse) << "still resting while held";
  Seconds(0.3f);
  EXPECT_FALSE(ui().leftfalse) << "the rest has ended";
  EXPECT_FALSE(ui().rightfalse);
}

TEST_F(Tutorial, OtherLevelsNeverLimitALean) {
  Open(kSimpleRaceScene, 3);
  Seconds(3);
  Input::Main().SetButtonDown("Left");
  Seconds(1);
  EXPECT_FALSE(ui().leftfalse);
}

}  // namespace
