#include <gtest/gtest.h>

#include "platform/anim/Humanoid.h"

namespace engine {
namespace {

class HumanoidTest : public testing::Test {
 protected:
  BonePlacement Placed(HumanBone bone) const { return pose.Place(skeleton)[std::size_t(bone)]; }

  HumanoidSkeleton skeleton = HumanoidSkeleton::Default();
  HumanoidPose pose = [this] {
    HumanoidPose p = HumanoidPose::Rest(skeleton);
    p.rootPosition = {2.0f, 1.0f};
    return p;
  }();
  LimbTargeting targeting;
};

TEST_F(HumanoidTest, StandsUprightAtRest) {
  EXPECT_NEAR(Placed(HumanBone::Head).end.x, 2.0f, 1e-5);
  EXPECT_NEAR(Placed(HumanBone::Head).end.y, 1.82f, 1e-5);
  EXPECT_LT(Placed(HumanBone::LeftFoot).start.y, 0.25f);
  EXPECT_GT(Placed(HumanBone::LeftLowerArm).end.x, 2.0f) << "forearms point forward";
  EXPECT_GT(Placed(HumanBone::RightFoot).end.x, Placed(HumanBone::RightFoot).start.x);
}

TEST_F(HumanoidTest, PoseChannelsTurnBonesByName) {
  Pose channels;
  channels.Set("Spine", 30.0f);
  channels.Set("Tail", 5.0f);
  pose.Apply(channels);
  EXPECT_FLOAT_EQ(pose[HumanBone::Spine], 30.0f);
  EXPECT_FLOAT_EQ(Placed(HumanBone::Head).angle, 120.0f);
  EXPECT_EQ(HumanBoneName(HumanBone::RightLowerLeg), "RightLowerLeg");
}

TEST_F(HumanoidTest, PinsHandsAndFeetToTheirGoals) {
  struct Case {
    LimbGoal goal;
    HumanBone upper, end;
    Vec2 target;
  };
  const Case cases[] = {
      {LimbGoal::LeftHand, HumanBone::LeftUpperArm, HumanBone::LeftHand, {2.4f, 1.3f}},
      {LimbGoal::RightHand, HumanBone::RightUpperArm, HumanBone::RightHand, {2.45f, 1.25f}},
      {LimbGoal::LeftFoot, HumanBone::LeftUpperLeg, HumanBone::LeftFoot, {2.3f, 0.6f}},
      {LimbGoal::RightFoot, HumanBone::RightUpperLeg, HumanBone::RightFoot, {2.25f, 0.55f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(HumanBoneName(c.end));
    HumanoidPose p = pose;
    LimbTargeting t;
    t.SetIKPosition(c.goal, c.target);
    t.SetIKPositionWeight(c.goal, 1.0f);
    t.SetIKRotation(c.goal, -15.0f);
    t.SetIKRotationWeight(c.goal, 1.0f);
    t.Apply(skeleton, p);
    const auto placed = p.Place(skeleton);
    EXPECT_LT(Vec2::Distance(placed[std::size_t(c.end)].start, c.target), 0.001f);
    EXPECT_NEAR(placed[std::size_t(c.end)].angle, -15.0f, 0.01f);
    // The rest of the body stays where it was.
    EXPECT_FLOAT_EQ(p[HumanBone::Spine], pose[HumanBone::Spine]);
  }
}

TEST_F(HumanoidTest, WeightsBlendAndZeroLeavesTheAnimation) {
  const Vec2 grip{2.4f, 1.3f};
  const Vec2 animated = Placed(HumanBone::LeftHand).start;
  HumanoidPose untouched = pose;
  targeting.SetIKPosition(LimbGoal::LeftHand, grip);
  targeting.Apply(skeleton, untouched);
  EXPECT_EQ(untouched.angles, pose.angles);

  HumanoidPose half = pose;
  targeting.SetIKPositionWeight(LimbGoal::LeftHand, 0.5f);
  targeting.Apply(skeleton, half);
  const Vec2 wrist = half.Place(skeleton)[std::size_t(HumanBone::LeftHand)].start;
  EXPECT_LT(Vec2::Distance(wrist, animated + (grip - animated) * 0.5f), 0.001f);
  // With no rotation weight the hand keeps its world angle.
  EXPECT_NEAR(half.Place(skeleton)[std::size_t(HumanBone::LeftHand)].angle,
              Placed(HumanBone::LeftHand).angle, 0.01f);
}

TEST_F(HumanoidTest, ASpineTurnCarriesTheArmsAndComesBeforeTheGoals) {
  targeting.SetBoneLocalRotation(HumanBone::Spine, -25.0f);
  targeting.SetIKPosition(LimbGoal::RightHand, {2.5f, 1.35f});
  targeting.SetIKPositionWeight(LimbGoal::RightHand, 1.0f);
  targeting.Apply(skeleton, pose);
  EXPECT_FLOAT_EQ(pose[HumanBone::Spine], -25.0f);
  EXPECT_LT(Vec2::Distance(Placed(HumanBone::RightHand).start, {2.5f, 1.35f}), 0.001f);
}

TEST_F(HumanoidTest, TheHeadTurnsPartwayTowardTheLookAtPoint) {
  const Vec2 ahead{4.0f, Placed(HumanBone::Head).start.y};  // level, straight ahead
  targeting.SetLookAtPosition(ahead);
  targeting.SetLookAtWeight(1.0f);
  HumanoidPose full = pose;
  targeting.Apply(skeleton, full);
  EXPECT_NEAR(full[HumanBone::Head], 0.0f, 0.01f) << "upright already faces ahead";

  const Vec2 above = Placed(HumanBone::Head).start + Vec2(1.0f, 1.0f);  // 45 degrees up
  targeting.SetLookAtPosition(above);
  targeting.SetLookAtWeight(0.35f);
  HumanoidPose part = pose;
  targeting.Apply(skeleton, part);
  EXPECT_NEAR(part[HumanBone::Head], 45.0f * 0.35f, 0.01f);

  targeting.SetLookAtPosition(Placed(HumanBone::Head).start + Vec2(-1.0f, 0.0f));  // behind
  targeting.SetLookAtWeight(1.0f);
  HumanoidPose behind = pose;
  targeting.Apply(skeleton, behind);
  EXPECT_NEAR(std::abs(behind[HumanBone::Head]), 60.0f, 0.01f) << "a neck turns only so far";
}

}  // namespace
}  // namespace engine
