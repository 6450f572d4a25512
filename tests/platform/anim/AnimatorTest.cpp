#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace engine {
namespace {

class Listener final : public Behaviour {
 public:
  std::vector<std::string> heard;
  void Awake() override {
    DefineOperation("EndingCelebration", [this](const Value& v) {
      heard.push_back("EndingCelebration " + std::get<std::string>(v));
    });
    DefineOperation("PlayAnimationEndEvents", [this] { heard.push_back("end"); });
  }
};

AnimationClip Slide(const char* name, float length, bool loop) {
  AnimationClip clip;
  clip.name = name;
  clip.length = length;
  clip.loop = loop;
  clip.tracks = {{"localPosition.x", {{0.0f, 0.0f}, {1.0f, 2.0f}}}};
  return clip;
}

class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() {
    object = world.CreateObject("rider");
    listener = object->AddComponent<Listener>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame();
  }

  World world;
  GameObject* object;
  Listener* listener;
};

TEST_F(AnimatorTest, RunsEachFrameAfterTheBehavioursAndMovesTheTransform) {
  auto* animator = object->AddComponent<Animator>();
  AnimationClip clip = Slide("cheer", 1.0f, false);
  clip.events = {{0.5f, "EndingCelebration", std::string("Clap")}};
  animator->AddState("Cheer", clip);
  Frames(30);
  EXPECT_NEAR(animator->NormalizedTime(), 0.5, 1e-4);
  EXPECT_NEAR(object->transform().localPosition().x, 1.0f, 1e-3);
  Frames(31);
  EXPECT_EQ(listener->heard, std::vector<std::string>{"EndingCelebration Clap"});
  EXPECT_NEAR(object->transform().localPosition().x, 2.0f, 1e-4);
}

TEST_F(AnimatorTest, StandsStillWhilePausedOrDisabledAndRestartsWhenEnabled) {
  auto* animator = object->AddComponent<Animator>();
  animator->AddState("Idle", Slide("idle", 1.0f, true));
  animator->AddState("Fly", Slide("fly", 1.0f, true));
  Frames(6);
  const double before = animator->NormalizedTime();
  Time::SetTimeScale(0.0f);
  Frames(6);
  EXPECT_DOUBLE_EQ(animator->NormalizedTime(), before);
  animator->unscaledTime = true;  // a menu rig keeps moving in the pause
  Frames(6);
  EXPECT_GT(animator->NormalizedTime(), before);
  Time::SetTimeScale(1.0f);
  animator->Play("Fly");
  animator->SetEnabled(false);
  Frames(6);
  animator->SetEnabled(true);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_DOUBLE_EQ(animator->NormalizedTime(), 0.0);
}

TEST_F(AnimatorTest, TheLimbPassPinsTheRidersHands) {
  auto* animator = object->AddComponent<Animator>();
  animator->SetHumanoid(HumanoidSkeleton::Default());
  AnimationClip lean;
  lean.tracks = {{"Spine", {{0.0f, -20.0f}}}};
  animator->AddState("Ride", lean);
  object->transform().SetPosition({10.0f, 2.0f, 0.0f});
  const Vec2 grip{10.4f, 2.3f};
  int passes = 0;
  animator->SetLimbTargetingPass([&](LimbTargeting& limbs) {
    ++passes;
    limbs.SetIKPosition(LimbGoal::RightHand, grip);
    limbs.SetIKPositionWeight(LimbGoal::RightHand, 1.0f);
    limbs.SetLookAtPosition({20.0f, 3.0f});
    limbs.SetLookAtWeight(0.35f);
  });
  Frames(3);
  EXPECT_EQ(passes, 3);
  const HumanoidPose& pose = animator->humanPose();
  const auto placed = pose.Place(animator->humanoidSkeleton());
  EXPECT_LT(Vec2::Distance(placed[std::size_t(HumanBone::RightHand)].start, grip), 0.001f);
  EXPECT_FLOAT_EQ(pose.rootPosition.x, 10.0f);
  EXPECT_FLOAT_EQ(pose[HumanBone::Spine], -20.0f) << "the clip's channels come first";
}

TEST_F(AnimatorTest, TheSimplePlayerPlaysWhenEnabledAndSignalsItsEnd) {
  auto* animation = object->AddComponent<Animation>();
  AnimationClip clip = Slide("drop", 0.5f, false);
  clip.events = {{1.0f, "PlayAnimationEndEvents", {}}};
  animation->AddClip(clip);
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_TRUE(animation->IsPlaying());
  Frames(40);
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_EQ(listener->heard, std::vector<std::string>{"end"});
  EXPECT_NEAR(object->transform().localPosition().x, 2.0f, 1e-4);
}

}  // namespace
}  // namespace engine
