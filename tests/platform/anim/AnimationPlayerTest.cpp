#include <gtest/gtest.h>

#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

AnimationClip Swing(bool loop) {
  AnimationClip clip;
  clip.name = loop ? "swing" : "drop";
  clip.length = 2.0f;
  clip.loop = loop;
  clip.tracks = {{"angle", {{0.0f, 0.0f}, {1.0f, 90.0f}}}};
  clip.events = {{1.0f, "PlayAnimationEndEvents", {}}};
  return clip;
}

TEST(AnimationPlayer, PlaysOnceToTheEndAndHoldsThePose) {
  AnimationPlayer player;
  player.AddClip(Swing(false));
  player.AddClip(Swing(true));
  int ends = 0;
  player.SetEventHandler([&](const AnimationEvent&) { ++ends; });
  EXPECT_FALSE(player.IsPlaying());
  ASSERT_TRUE(player.Play());
  EXPECT_EQ(player.CurrentClip(), "drop");
  player.Advance(1.0f);
  Pose pose;
  player.Evaluate(pose);
  EXPECT_FLOAT_EQ(pose.Get("angle"), 45.0f);
  EXPECT_FLOAT_EQ(player.Time(), 1.0f);
  player.Advance(1.5f);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(ends, 1) << "the event at the very end fires";
  player.Evaluate(pose);
  EXPECT_FLOAT_EQ(pose.Get("angle"), 90.0f);
  player.Advance(1.0f);
  EXPECT_EQ(ends, 1);
}

TEST(AnimationPlayer, LoopsStopAndUnknownClips) {
  Log::SetQuiet(true);
  AnimationPlayer player;
  player.AddClip(Swing(true));
  ASSERT_TRUE(player.Play("swing"));
  player.Advance(5.0f);
  EXPECT_TRUE(player.IsPlaying());
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FLOAT_EQ(player.Time(), 0.0f);
  EXPECT_FALSE(player.Play("flag"));
  EXPECT_TRUE(player.HasClip("swing"));
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace engine
