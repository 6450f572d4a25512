#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationController.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// A clip holding channel "x" at `value`.
AnimationClip Hold(const char* name, float value, float length = 1.0f, bool loop = true) {
  AnimationClip clip;
  clip.name = name;
  clip.length = length;
  clip.loop = loop;
  clip.tracks = {{"x", {{0.0f, value}}}};
  return clip;
}

float X(const AnimationController& c, float rest = 0.0f) {
  Pose pose;
  pose.Set("x", rest);
  c.Evaluate(pose);
  return pose.Get("x");
}

class Quiet : public testing::Test {
 protected:
  Quiet() {
    Log::SetQuiet(true);
    Log::ClearRecorded();
  }
  ~Quiet() override { Log::SetQuiet(false); }
};

using AnimationControllerTest = Quiet;

TEST_F(AnimationControllerTest, ParametersKeepTheirKind) {
  AnimationController c;
  auto& p = c.Parameters();
  p.Add("fly", AnimationParameters::Kind::Bool);
  p.Add("laps", AnimationParameters::Kind::Int);
  p.Add("mylean", AnimationParameters::Kind::Float);
  p.Add("Go", AnimationParameters::Kind::Trigger);
  c.SetBool("fly", true);
  c.SetInteger("laps", 16777217);
  c.SetFloat("mylean", -1.0f);
  EXPECT_TRUE(c.GetBool("fly"));
  EXPECT_EQ(c.GetInteger("laps"), 16777217);
  EXPECT_FLOAT_EQ(c.GetFloat("mylean"), -1.0f);
  c.SetTrigger("Go");
  EXPECT_TRUE(p.GetTrigger("Go"));
  c.ResetTrigger("Go");
  EXPECT_FALSE(p.GetTrigger("Go"));
  // Wrong kinds and unknown names do nothing and are told once.
  c.SetFloat("fly", 0.0f);
  c.SetBool("nothere", true);
  c.SetBool("nothere", true);
  EXPECT_TRUE(c.GetBool("fly"));
  EXPECT_FALSE(c.GetBool("nothere"));
  EXPECT_EQ(Log::Recorded().size(), 2u);
}

TEST_F(AnimationControllerTest, CrossFadeBlendsOverTheCurrentStatesLength) {
  AnimationController c;
  c.AddState("Ride", Hold("ride", 0.0f, 2.0f));
  c.AddState("Fire", Hold("fire", 10.0f, 1.0f));
  EXPECT_EQ(c.CurrentState(), "Ride");
  c.CrossFade("Fire", 0.5f);  // half of Ride's 2 s
  struct Step {
    float seconds, x;
    bool fading;
  };
  const Step steps[] = {
      {0.0f, 0.0f, true}, {0.25f, 2.5f, true}, {0.5f, 7.5f, true}, {0.25f, 10.0f, false}};
  for (const Step& s : steps) {
    c.Advance(s.seconds);
    EXPECT_NEAR(X(c), s.x, 1e-4);
    EXPECT_EQ(c.IsInTransition(), s.fading);
    EXPECT_EQ(c.CurrentState(), "Fire");
  }
  EXPECT_NEAR(c.NormalizedTime(), 1.0, 1e-6);
  c.CrossFade("Fire", 0.5f);  // already there: nothing
  EXPECT_FALSE(c.IsInTransition());
}

TEST_F(AnimationControllerTest, PlayJumpsAndUnknownStatesAreIgnored) {
  AnimationController c;
  c.AddState("Ride", Hold("ride", 1.0f));
  c.AddState("Fly", Hold("fly", 5.0f));
  c.CrossFade("Fly", 1.0f);
  c.Play("Ride", 0, 0.25f);
  EXPECT_FALSE(c.IsInTransition());
  EXPECT_DOUBLE_EQ(c.NormalizedTime(), 0.25);
  c.Play("Wheelie");
  EXPECT_EQ(c.CurrentState(), "Ride");
  EXPECT_EQ(Log::Recorded().size(), 1u);
  c.Play("Null");
  EXPECT_EQ(c.CurrentState(), "Null");
  EXPECT_FLOAT_EQ(X(c, 3.0f), 3.0f) << "the empty state leaves the rest pose";
  c.Restart();
  EXPECT_EQ(c.CurrentState(), "Ride");
}

TEST_F(AnimationControllerTest, UpperLayersBlendByWeightAndFadeOutToNull) {
  AnimationController c;
  c.AddState("Ride", Hold("ride", 10.0f));
  const int arms = c.AddLayer("Arms", 0.5f);
  c.AddState("Wave", Hold("wave", 4.0f), arms);
  EXPECT_FLOAT_EQ(X(c), 7.0f);
  c.SetLayerWeight(arms, 1.0f);
  EXPECT_FLOAT_EQ(X(c), 4.0f);
  c.CrossFade("Null", 0.1f, arms);  // over 0.1 s of Wave's 1 s
  c.Advance(0.05f);
  EXPECT_NEAR(X(c), 7.0f, 1e-4);
  c.Advance(0.05f);
  EXPECT_NEAR(X(c), 10.0f, 1e-4);
  EXPECT_EQ(c.CurrentState(arms), "Null");
}

TEST_F(AnimationControllerTest, TriggersAreUsedOnceAndWaitUntilUsed) {
  AnimationController c;
  c.Parameters().Add("Crash", AnimationParameters::Kind::Trigger);
  c.Parameters().Add("InAir", AnimationParameters::Kind::Bool);
  c.AddState("Ride", Hold("ride", 0.0f));
  c.AddState("Air", Hold("air", 1.0f));
  c.AddState("Fall", Hold("fall", 2.0f));
  c.AddTransition({"Air", "Fall", {}, "Crash", -1.0f, 0.0f});
  c.AddTransition({"Ride", "Air", [](const AnimationParameters& p) { return p.GetBool("InAir"); },
                   "", -1.0f, 0.0f});
  c.AddTransition({"Fall", "Ride", {}, "Crash", -1.0f, 0.0f});

  c.SetTrigger("Crash");  // no transition from Ride uses it: it waits
  c.Advance(0.1f);
  EXPECT_EQ(c.CurrentState(), "Ride");
  EXPECT_TRUE(c.Parameters().GetTrigger("Crash"));
  c.SetBool("InAir", true);
  c.Advance(0.1f);
  EXPECT_EQ(c.CurrentState(), "Air");
  c.Advance(0.1f);
  EXPECT_EQ(c.CurrentState(), "Fall");
  EXPECT_FALSE(c.Parameters().GetTrigger("Crash")) << "used up";
  c.Advance(0.1f);
  c.Advance(0.1f);
  EXPECT_EQ(c.CurrentState(), "Fall") << "Fall to Ride needs a fresh trigger";
}

TEST_F(AnimationControllerTest, ExitTimeAndAnyStateTransitions) {
  AnimationController c;
  c.Parameters().Add("Fire", AnimationParameters::Kind::Bool);
  AnimationClip cheer = Hold("cheer", 3.0f, 1.0f, false);
  c.AddState("Ride", Hold("ride", 0.0f));
  c.AddState("Cheer", cheer);
  c.AddState("Burn", Hold("burn", 9.0f));
  c.AddTransition({"Cheer", "Ride", {}, "", 1.0f, 0.0f});
  c.AddTransition({"", "Burn", [](const AnimationParameters& p) { return p.GetBool("Fire"); }, "",
                   -1.0f, 0.0f});
  c.Play("Cheer");
  c.Advance(0.6f);
  c.Advance(0.3f);
  EXPECT_EQ(c.CurrentState(), "Cheer");
  c.Advance(0.2f);
  c.Advance(0.0f);
  EXPECT_EQ(c.CurrentState(), "Ride");
  c.SetBool("Fire", true);
  c.Advance(0.1f);
  EXPECT_EQ(c.CurrentState(), "Burn");
  c.Advance(0.1f);
  EXPECT_NEAR(c.NormalizedTime(), 0.2, 1e-6)
      << "an any-state transition never restarts its own state";
}

TEST_F(AnimationControllerTest, EventsFireOncePerPass) {
  struct Case {
    bool loop;
    float step;
    int steps;
    int expected;  // calls of "Step" at 0.5 of a 1 s clip
  };
  const Case cases[] = {
      {true, 0.1f, 30, 3}, {true, 0.25f, 12, 3}, {true, 1.0f, 3, 3},
      {true, 2.5f, 1, 2},  {false, 0.1f, 30, 1}, {false, 5.0f, 1, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.loop << " " << k.step);
    AnimationController c;
    AnimationClip clip = Hold("walk", 0.0f, 1.0f, k.loop);
    clip.events = {{0.5f, "Step", 1}, {0.0f, "Start", {}}};
    c.AddState("Walk", clip);
    std::vector<std::string> calls;
    c.SetEventHandler([&](const AnimationEvent& e) { calls.push_back(e.function); });
    for (int i = 0; i < k.steps; ++i) c.Advance(k.step);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Step"), k.expected);
    EXPECT_GE(std::count(calls.begin(), calls.end(), "Start"), 1);
    EXPECT_EQ(calls.front(), "Start") << "time 0 fires on the first step";
  }
}

TEST_F(AnimationControllerTest, AnEventMayChangeTheState) {
  AnimationController c;
  AnimationClip fly = Hold("fly", 1.0f);
  fly.events = {{0.5f, "EndAnimationFlyPose", {}}};
  c.AddState("Fly", fly);
  c.AddState("Ride", Hold("ride", 0.0f));
  int ended = 0;
  c.SetEventHandler([&](const AnimationEvent& e) {
    ++ended;
    EXPECT_EQ(e.function, "EndAnimationFlyPose");
    c.Play("Ride");
  });
  c.Advance(0.6f);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(c.CurrentState(), "Ride");
}

TEST_F(AnimationControllerTest, ProceduralPosesReadTheParameters) {
  AnimationController c;
  c.Parameters().Add("mylean", AnimationParameters::Kind::Float);
  AnimationClip ride;
  ride.pose = [](float, const AnimationParameters& p, Pose& pose) {
    pose.Set("Spine", -20.0f * p.GetFloat("mylean"));
  };
  ride.tracks = {{"x", {{0.0f, 0.0f}, {1.0f, 8.0f}}}};
  c.AddState("Ride", ride);
  c.SetFloat("mylean", 1.0f);
  c.Advance(0.25f);
  Pose pose;
  c.Evaluate(pose);
  EXPECT_FLOAT_EQ(pose.Get("Spine"), -20.0f);
  EXPECT_FLOAT_EQ(pose.Get("x"), 2.0f);
}

}  // namespace
}  // namespace engine
