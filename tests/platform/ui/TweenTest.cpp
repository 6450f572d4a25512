/*
 * Checks tweens by running whole world frames and reading the animated values back. A frame is
 * 1/60 s, so 30 frames bring a linear one-second tween to its middle, and each expected number
 * follows from such a count. Tweens are started through static functions that take the target and
 * return a handle; they advance while the world runs its frames. The last tests cover the two
 * components built on tweens, a panel toggle and an authored animation. Time scale is global, and
 * the tests change it to tell game time from real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Tween.h"
#include "platform/ui/TweenAnimation.h"
#include "platform/ui/TweenToggle.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  World world;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame();
  }
  GameObject* Object(const char* name = "o") { return world.CreateObject(name); }
};

TEST_F(TweenTest, GameTimeTweensFreezeAtTimeScaleZeroRealTimeOnesFinish) {
  // Two equal tweens differ in SetUpdate(true) alone, which makes the second one run on real time.
  GameObject* game = Object("game");
  GameObject* real = Object("real");
  int gameDone = 0, realDone = 0;
  Tween::LocalMove(game->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] {
    ++gameDone;
  });
  Tween::LocalMove(real->transform(), {10, 0, 0}, 1)
      .SetEase(Ease::Linear)
      .SetUpdate(true)
      .OnComplete([&] { ++realDone; });
  // Half of the second has passed, so both have covered 5 of 10 units.
  Frames(30);
  EXPECT_NEAR(game->transform().localPosition().x, 5, 1e-3f);
  EXPECT_NEAR(real->transform().localPosition().x, 5, 1e-3f);

  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_NEAR(game->transform().localPosition().x, 5, 1e-3f) << "paused with the game";
  // Compared exactly: the last step writes the end value itself and leaves no rounding error
  // behind.
  EXPECT_EQ(real->transform().localPosition().x, 10) << "real time runs on";
  EXPECT_EQ(realDone, 1);
  EXPECT_EQ(gameDone, 0);

  Time::SetTimeScale(1);
  // The paused half second is made up here: the game tween goes on from 5 and does not jump ahead
  // by the time it missed.
  Frames(30);
  EXPECT_EQ(game->transform().localPosition().x, 10);
  EXPECT_EQ(gameDone, 1);
  Frames(10);
  EXPECT_EQ(gameDone, 1) << "completion is called once";
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStarts) {
  GameObject* gauge = Object("gauge");
  auto* slider = gauge->AddComponent<Slider>();
  slider->SetRange(0, 100);
  slider->SetValue(50);
  // Started and read at once, as a fuel gauge does: nothing has moved yet.
  TweenHandle h = Tween::SliderValue(*slider, 49, 1).SetEase(Ease::Linear);
  EXPECT_EQ(slider->value(), 50);
  // Half a second of a one-second tween from 50 to 49.
  Frames(30);
  EXPECT_NEAR(slider->value(), 49.5f, 1e-3f);
  // Killing it mid-way leaves the value where it is; the next one starts from there.
  h.Kill();
  // It starts from 49.5, where the killed tween stopped, and not from 49, the value that one was
  // heading for.
  Tween::SliderValue(*slider, 48.5f, 1).SetEase(Ease::Linear);
  Frames(60);
  EXPECT_NEAR(slider->value(), 48.5f, 1e-3f);

  // With a delay, the start is the value when the delay has run out.
  GameObject* mover = Object("mover");
  // The delay takes the first 30 frames and the move the next 30.
  Tween::LocalMove(mover->transform(), {10, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  Frames(15);
  // Moved while the delay is still running, so the tween has to start from 4.
  mover->transform().SetLocalPosition({4, 0, 0});
  Frames(15);
  // The delay has just run out. One frame of movement is 6 / 30 = 0.2 units, so the tolerance
  // allows for the first step having been taken or not.
  EXPECT_NEAR(mover->transform().localPosition().x, 4, 0.25f);
  Frames(15);
  // Halfway from 4 to 10. A start read when the tween was created would give 5.
  EXPECT_NEAR(mover->transform().localPosition().x, 7, 1e-3f);
}

TEST_F(TweenTest, GameTimeDelayWaitsWhilePaused) {
  GameObject* o = Object();
  Tween::Scale(o->transform(), {2, 2, 2}, 0.5f).SetDelay(1);
  Time::SetTimeScale(0);
  // Two seconds of real time, twice the delay, and yet none of it counts.
  Frames(120);
  EXPECT_EQ(o->transform().localScale().x, 1);
  Time::SetTimeScale(1);
  // The full 1 s delay and the 0.5 s tween, 60 + 30 frames, are still to come once time runs
  // again.
  Frames(90);
  EXPECT_EQ(o->transform().localScale().x, 2);
}

// Needs no world, since Evaluate is a plain function of the ease and the progress.
TEST(TweenEaseTest, EveryEaseRunsFromZeroToOne) {
  const Ease eases[] = {Ease::Linear,    Ease::InQuad,  Ease::OutQuad,
                        Ease::InOutQuad, Ease::OutBack, Ease::OutElastic};
  for (Ease e : eases) {
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5f) << int(e);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5f) << int(e);
    // Without the clamp InQuad would give 4 for a progress of 2, and a late frame would carry a
    // tween past its end.
    EXPECT_NEAR(Evaluate(e, -1), 0, 1e-5f) << "progress is clamped";
    EXPECT_NEAR(Evaluate(e, 2), 1, 1e-5f) << "progress is clamped";
  }
  // 1 - (1 - 0.5)^2 = 0.75, while InQuad gives 0.5^2 = 0.25.
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.5f), 0.5f);
  // The progress is clamped but the result is not, so a tweened value may pass its target before
  // it settles.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f) << "overshoots";
}

// A loop boundary belongs to the loop that follows: with two restarting loops the scale at 0.5 s
// is back at 1.0, not at 0.9. The last loop has none after it and so rests on its own end value. A
// count of -1 goes on without end.
TEST_F(TweenTest, LoopsRestartOrPingPong) {
  struct Case {
    int loops;
    LoopType type;
    // Scale after 0.25, 0.5, 0.75 and 1.0 s of a 0.5 s tween from 1 to 0.9.
    float at[4];
    bool activeAfter;
  };
  const Case cases[] = {
      {1, LoopType::Restart, {0.95f, 0.9f, 0.9f, 0.9f}, false},
      {2, LoopType::Restart, {0.95f, 1.0f, 0.95f, 0.9f}, false},
      {2, LoopType::Yoyo, {0.95f, 0.9f, 0.95f, 1.0f}, false},
      {-1, LoopType::Yoyo, {0.95f, 0.9f, 0.95f, 1.0f}, true},
  };
  for (const Case& c : cases) {
    GameObject* button = Object("button");
    TweenHandle h = Tween::Scale(button->transform(), {0.9f, 0.9f, 0.9f}, 0.5f)
                        .SetEase(Ease::Linear)
                        .SetLoops(c.loops, c.type);
    for (float expected : c.at) {
      Frames(15);
      EXPECT_NEAR(button->transform().localScale().x, expected, 1e-3f)
          << "loops " << c.loops << " yoyo " << (c.type == LoopType::Yoyo);
    }
    // One frame past the end of the longest finite case, by when a finished handle must read as
    // inactive.
    Frames(1);
    EXPECT_EQ(h.IsActive(), c.activeAfter);
    // The endless tween would otherwise keep running through later frames.
    h.Kill();
  }
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
  GameObject* a = Object("a");
  GameObject* b = Object("b");
  // Each callback adds a different amount (1, 10, 100), so the sum tells which of them ran.
  int done = 0;
  TweenHandle ha =
      Tween::LocalMove(a->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] {
        ++done;
      });
  TweenHandle hb =
      Tween::LocalMove(b->transform(), {10, 0, 0}, 1).SetLoops(3, LoopType::Yoyo).OnComplete([&] {
        done += 10;
      });
  Frames(30);
  ha.Kill();
  EXPECT_NEAR(a->transform().localPosition().x, 5, 1e-3f);
  EXPECT_FALSE(ha.IsActive());
  // Kill(true) skips all remaining loops and lands where the last would end: 0 to 10, back to 0,
  // then to 10. It also calls the completion, which the plain Kill above does not.
  hb.Kill(true);
  EXPECT_EQ(b->transform().localPosition().x, 10) << "an odd number of yoyo loops ends at the end";
  EXPECT_EQ(done, 10);
  // Long enough for the first tween to have finished had it still been alive.
  Frames(60);
  EXPECT_NEAR(a->transform().localPosition().x, 5, 1e-3f);
  EXPECT_EQ(done, 10);
  hb.Kill(true);
  EXPECT_EQ(done, 10) << "a finished tween cannot complete again";

  // Killing by object stops every tween of it, of any property.
  GameObject* c = Object("c");
  Tween::LocalMove(c->transform(), {1, 1, 0}, 1);
  Tween::Scale(c->transform(), {2, 2, 2}, 1).OnComplete([&] { done += 100; });
  // A tween on another object, to show that the kill for c leaves it running.
  Tween::LocalMove(a->transform(), {0, 0, 0}, 1);
  EXPECT_EQ(Tween::Kill(*c, true), 2);
  EXPECT_EQ(c->transform().localScale().x, 2);
  EXPECT_EQ(done, 110);
  EXPECT_EQ(Tween::Kill(*c), 0);
  // Counts the new tween alone, as the earlier one on this object is already dead.
  EXPECT_EQ(Tween::Kill(*a), 1);
}

TEST_F(TweenTest, TweensDieWithTheirTarget) {
  GameObject* coin = Object("coin");
  auto* slider = Object("gauge")->AddComponent<Slider>();
  bool completed = false;
  TweenHandle move =
      Tween::LocalMove(coin->transform(), {0, 3, 0}, 0.7f).OnComplete([&] { completed = true; });
  TweenHandle value = Tween::SliderValue(*slider, 1, 1);
  // A sixth of a second, so both tweens are still under way when their targets go.
  Frames(10);
  world.Destroy(coin);
  world.Destroy(slider);  // the component only: its object lives on
  Frames(60);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(value.IsActive());
  EXPECT_FALSE(completed);
  // Asking for completion comes too late: a tween that died with its target has no end value to
  // write and does not call back.
  move.Kill(true);
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, CompletionCanStartTheNextTween) {
  GameObject* o = Object();
  std::vector<std::string> log;
  Tween::LocalMove(o->transform(), {1, 0, 0}, 0.25f).OnComplete([&] {
    log.push_back("there");
    // Started from inside a completion, so while the world is running its tweens. The list of
    // running tweens must therefore accept a new entry during the update.
    Tween::LocalMove(o->transform(), {0, 0, 0}, 0.25f).OnComplete([&] { log.push_back("back"); });
  });
  // Two tweens of 15 frames each, with ten frames to spare for the handover.
  Frames(40);
  EXPECT_EQ(log, (std::vector<std::string>{"there", "back"}));
  EXPECT_EQ(o->transform().localPosition().x, 0);
}

TEST_F(TweenTest, ToggleOpensFromTheClosedPoseAndDeactivatesWhenClosed) {
  GameObject* panel = Object("pausePanel");
  // The open pose is wherever the panel stands, so the closed one is at y 40 - 400 = -360.
  panel->transform().SetLocalPosition({0, 40, 0});
  auto* toggle = panel->AddComponent<TweenToggle>();
  toggle->move = true;
  toggle->closedOffset = {0, -400};
  toggle->fade = true;
  toggle->duration = 0.5f;
  toggle->openEase = Ease::Linear;
  toggle->closeEase = Ease::Linear;
  panel->SetActive(false);
  // An inactive panel counts as closed before the toggle has run at all.
  EXPECT_FALSE(toggle->isOpen());

  Time::SetTimeScale(0);  // a pause panel opens while the game stands still
  toggle->Toggle();
  EXPECT_TRUE(panel->activeSelf());
  // The closed pose is applied within the call, before any frame, so the panel does not flash up
  // at full size.
  EXPECT_EQ(panel->transform().localScale().x, 0);
  EXPECT_EQ(panel->transform().localPosition().y, -360);
  Frames(15);
  EXPECT_NEAR(panel->transform().localScale().x, 0.5f, 1e-3f);
  // The test adds no CanvasGroup itself; fading relies on the toggle having provided one.
  EXPECT_NEAR(panel->GetComponent<CanvasGroup>()->alpha, 0.5f, 1e-3f);
  Frames(15);
  EXPECT_EQ(panel->transform().localPosition(), (Vec3{0, 40, 0}));
  EXPECT_EQ(panel->transform().localScale().x, 1);

  toggle->Toggle();
  // isOpen tells the direction at once, while the object stays active until the closing tween is
  // done.
  EXPECT_FALSE(toggle->isOpen());
  Frames(15);
  EXPECT_TRUE(panel->activeSelf()) << "still closing";
  toggle->Toggle();  // opens again from where the close had got to
  EXPECT_TRUE(toggle->isOpen());
  Frames(30);
  // The interrupted close must not deactivate the panel when its time would have come.
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(panel->transform().localScale().x, 1);
  toggle->Close();
  // The close takes 30 frames; one more leaves room for the deactivation that follows it.
  Frames(31);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(panel->transform().localScale().x, 0);
}

TEST_F(TweenTest, AnimationPlaysWhileEnabledAndReportsItsEnd) {
  class Counter final : public Behaviour {
   public:
    int calls = 0;
    void Awake() override {
      // The operation is registered under a name, and the authored call further down finds it by
      // object and name.
      DefineOperation("Ended", [this] { ++calls; });
    }
  };
  GameObject* button = Object("dailyrewardButton");
  auto* counter = button->AddComponent<Counter>();
  auto* pulse = button->AddComponent<TweenAnimation>();
  // Kept disabled while its fields are filled in, so that the enabling below starts it with these
  // values.
  pulse->SetEnabled(false);
  pulse->to = {1.2f, 1.2f, 1};
  pulse->from = {1, 1, 1};
  pulse->duration = 0.25f;
  pulse->loops = -1;
  pulse->loopType = LoopType::Yoyo;
  pulse->SetEnabled(true);
  // One 0.25 s leg, so the pulse is near its turning point at 1.2.
  Frames(15);
  EXPECT_GT(button->transform().localScale().x, 1.1f);
  pulse->SetEnabled(false);
  float held = button->transform().localScale().x;
  Frames(15);
  EXPECT_EQ(button->transform().localScale().x, held) << "disabling stops the pulse";
  EXPECT_FALSE(pulse->IsPlaying());

  // A one-shot spin from the current angles, with an authored call at its end.
  auto* spin = button->AddComponent<TweenAnimation>();
  spin->playOnEnable = false;
  spin->property = TweenAnimation::Property::LocalRotation;
  spin->fromCurrent = true;
  button->transform().SetLocalEulerAngles({0, 30, 0});
  // The end is 30 - 360 = -330 degrees. The start has to be read as plain angles, since as a
  // rotation both ends are the same and nothing would turn.
  spin->to = button->transform().localEulerAngles() + Vec3{0, -360, 0};
  spin->duration = 0.75f;
  spin->onComplete.calls.Add(button, "Ended");
  spin->PlayForward();
  // 0.75 s is 45 frames, and one is added for the completion.
  Frames(46);
  // The angle is kept as written and not wrapped back to 30.
  EXPECT_NEAR(button->transform().localEulerAngles().y, -330, 1e-3f);
  EXPECT_EQ(counter->calls, 1);
}

}  // namespace
