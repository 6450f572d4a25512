#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

class Runner final : public Behaviour {
 public:
  std::vector<std::string> log;
  SequenceHandle self;

  Sequence WaitGame(float seconds) {
    co_await WaitForSeconds{seconds};
    log.push_back("game@" + std::to_string(Time::frameCount()));
  }
  Sequence WaitReal(float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    log.push_back("real@" + std::to_string(Time::frameCount()));
  }
  Sequence Steps() {
    log.push_back("begin");
    co_await NextFrame{};
    log.push_back("next");
    co_await WaitForEndOfFrame{};
    log.push_back("end");
    co_await WaitForFixedUpdate{};
    log.push_back("fixed");
  }
  Sequence StopsItself() {
    co_await NextFrame{};  // the handle is known once the first step has returned
    log.push_back("before");
    StopCoroutine(self);
    log.push_back("after stop, same step");
    co_await NextFrame{};
    log.push_back("never");
  }
  Sequence Forever(std::string name) {
    for (;;) {
      co_await NextFrame{};
      log.push_back(name);
    }
  }
};

class SequenceTest : public ::testing::Test {
 protected:
  World world;
  GameObject* go = world.CreateObject("runner");
  Runner* r = go->AddComponent<Runner>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame();
  }
};

TEST_F(SequenceTest, GameTimeWaitsStandStillAtTimeScaleZero) {
  r->StartCoroutine(r->WaitGame(1.0f));
  Frames(30);
  Time::SetTimeScale(0);
  Frames(600);
  EXPECT_TRUE(r->log.empty());
  Time::SetTimeScale(1);
  Frames(29);
  EXPECT_TRUE(r->log.empty());
  Frames(1);
  EXPECT_EQ(r->log, (std::vector<std::string>{"game@660"}));
}

TEST_F(SequenceTest, RealTimeWaitsRunWhilePaused) {
  Time::SetTimeScale(0);
  r->StartCoroutine(r->WaitReal(0.5f));
  Frames(30);
  EXPECT_EQ(r->log, (std::vector<std::string>{"real@30"}));
}

TEST_F(SequenceTest, EachWaitResumesAtItsPointOfTheFrame) {
  world.AddFrameHook(FramePhase::PhysicsStep, [&] { r->log.push_back("physics"); });
  world.AddFrameHook(FramePhase::Render, [&] { r->log.push_back("render"); });
  r->StartCoroutine(r->Steps());
  EXPECT_EQ(r->log, (std::vector<std::string>{"begin"})) << "runs at once to its first wait";
  Frames(1);  // no fixed step in the first 1/60 s
  EXPECT_EQ(r->log, (std::vector<std::string>{"begin", "next", "render", "end"}));
  Frames(1);
  EXPECT_EQ(r->log, (std::vector<std::string>{"begin", "next", "render", "end", "physics", "fixed",
                                              "render"}));
  EXPECT_EQ(world.sequences().Count(), 0u);
}

TEST_F(SequenceTest, StoppingFromInsideFinishesTheStepAndNeverResumes) {
  r->self = r->StartCoroutine(r->StopsItself());
  Frames(3);
  EXPECT_EQ(r->log, (std::vector<std::string>{"before", "after stop, same step"}));
  EXPECT_FALSE(r->IsRunning(r->self));
  EXPECT_EQ(world.sequences().Count(), 0u);
}

TEST_F(SequenceTest, StopByHandleAndAll) {
  SequenceHandle a = r->StartCoroutine(r->Forever("a"));
  r->StartCoroutine(r->Forever("b"));
  Frames(1);
  r->StopCoroutine(a);
  Frames(1);
  EXPECT_EQ(r->log, (std::vector<std::string>{"a", "b", "b"}));
  r->StopAllCoroutines();
  Frames(2);
  EXPECT_EQ(r->log.size(), 3u);
}

TEST_F(SequenceTest, DeactivatingOrDestroyingTheObjectStopsItsSequences) {
  r->StartCoroutine(r->Forever("x"));
  go->SetActive(false);
  go->SetActive(true);
  Frames(2);
  EXPECT_TRUE(r->log.empty());
  EXPECT_EQ(world.sequences().Count(), 0u);
  r->StartCoroutine(r->Forever("y"));
  world.Destroy(go);
  Frames(3);
  EXPECT_EQ(world.sequences().Count(), 0u);
}

TEST_F(SequenceTest, DisablingTheBehaviourLetsSequencesRun) {
  r->StartCoroutine(r->Forever("z"));
  r->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(r->log.size(), 2u);
}

TEST_F(SequenceTest, WaitUntilChecksFromTheNextFrame) {
  bool flag = false;
  struct Waiter final : public Behaviour {
    bool* flag = nullptr;
    int resumed = 0;
    Sequence Go() {
      co_await WaitUntil{[this] { return *flag; }};
      ++resumed;
    }
  };
  auto* w = go->AddComponent<Waiter>();
  w->flag = &flag;
  flag = true;
  w->StartCoroutine(w->Go());
  EXPECT_EQ(w->resumed, 0);
  Frames(1);
  EXPECT_EQ(w->resumed, 1);
}

}  // namespace
