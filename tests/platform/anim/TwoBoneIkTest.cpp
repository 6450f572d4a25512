#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/TwoBoneIk.h"

namespace engine {
namespace {

// An arm from the origin: upper 0.3 m, forearm 0.25 m, elbow bent counter-clockwise.
TwoBoneLimb Arm() {
  return {{0, 0}, 0.3f, 0.25f, -80.0f, -40.0f};
}

float Bend(const TwoBoneLimb& l) {
  return Vec2::Cross(Vec2(1, 0).Rotated(l.upperAngle), Vec2(1, 0).Rotated(l.lowerAngle));
}

TEST(TwoBoneIk, ReachesEveryGoalWithinReachKeepingTheBend) {
  const Vec2 goals[] = {{0.4f, 0.1f},  {0.2f, -0.3f},   {-0.3f, 0.2f}, {0.0f, 0.54f},
                        {0.06f, 0.0f}, {-0.1f, -0.45f}, {0.55f, 0.0f}};
  for (Vec2 goal : goals) {
    SCOPED_TRACE(testing::Message() << goal.x << ", " << goal.y);
    const TwoBoneLimb solved = SolveTwoBone(Arm(), goal, 1.0f);
    EXPECT_LT(Vec2::Distance(solved.End(), goal), 0.001f);
    EXPECT_GE(Bend(solved) * Bend(Arm()), 0.0f) << "the elbow flipped";
    EXPECT_EQ(solved.root, Arm().root);
  }
}

TEST(TwoBoneIk, OutOfReachPointsStraightAtTheGoal) {
  const Vec2 goals[] = {{1.0f, 0.0f}, {-0.4f, 0.9f}, {0.0f, -3.0f}};
  for (Vec2 goal : goals) {
    SCOPED_TRACE(testing::Message() << goal.x << ", " << goal.y);
    const TwoBoneLimb solved = SolveTwoBone(Arm(), goal, 1.0f);
    const float toGoal = std::atan2(goal.y, goal.x) * kRad2Deg;
    EXPECT_NEAR(LerpAngle(solved.upperAngle, toGoal, 1.0f), toGoal, 0.5f);
    EXPECT_NEAR(solved.lowerAngle - solved.upperAngle, 0.0f, 0.5f);
    EXPECT_NEAR(solved.End().Length(), 0.55f, 0.001f);
  }
}

TEST(TwoBoneIk, AGoalAtTheShoulderFoldsTheArmAsFarAsItGoes) {
  const TwoBoneLimb solved = SolveTwoBone(Arm(), {0, 0}, 1.0f);
  EXPECT_NEAR(solved.End().Length(), 0.05f, 0.001f);
  EXPECT_TRUE(std::isfinite(solved.upperAngle) && std::isfinite(solved.lowerAngle));
}

TEST(TwoBoneIk, WeightBlendsBetweenTheAnimationAndTheGoal) {
  const TwoBoneLimb arm = Arm();
  const Vec2 goal{0.35f, 0.15f};
  const TwoBoneLimb none = SolveTwoBone(arm, goal, 0.0f);
  EXPECT_EQ(none.upperAngle, arm.upperAngle);
  EXPECT_EQ(none.lowerAngle, arm.lowerAngle);
  const Vec2 halfway = arm.End() + (goal - arm.End()) * 0.5f;
  EXPECT_LT(Vec2::Distance(SolveTwoBone(arm, goal, 0.5f).End(), halfway), 0.001f);
  EXPECT_LT(Vec2::Distance(SolveTwoBone(arm, goal, 3.0f).End(), goal), 0.001f) << "capped at 1";
}

TEST(TwoBoneIk, AStraightLimbBendsTheWayItIsTold) {
  const TwoBoneLimb straight{{0, 0}, 0.3f, 0.25f, 0.0f, 0.0f};
  EXPECT_GT(Bend(SolveTwoBone(straight, {0.3f, 0.0f}, 1.0f, 1.0f)), 0.0f);
  EXPECT_LT(Bend(SolveTwoBone(straight, {0.3f, 0.0f}, 1.0f, -1.0f)), 0.0f);
}

TEST(TwoBoneIk, AnglesBlendTheShortWayRound) {
  EXPECT_FLOAT_EQ(LerpAngle(170.0f, -170.0f, 0.5f), 180.0f);
  EXPECT_FLOAT_EQ(LerpAngle(-170.0f, 170.0f, 0.5f), -180.0f);
  EXPECT_FLOAT_EQ(LerpAngle(10.0f, 50.0f, 0.25f), 20.0f);
  EXPECT_FLOAT_EQ(LerpAngle(0.0f, 720.0f + 30.0f, 1.0f), 30.0f);
}

}  // namespace
}  // namespace engine
