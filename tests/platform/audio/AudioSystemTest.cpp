#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioSystem.h"

namespace engine {
namespace {

// A desktop without a sound card plays like a headless run: silent clips that only keep their
// lengths, never built note by note in the middle of a race.
TEST(AudioSystem, WithoutASoundCardItsClipsAreSilentButKeepTheirLengths) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  AudioSystem audio{false};
  ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_TRUE(audio.Headless());
  auto coin = AudioSystem::Clip("coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(coin->Silent());
  EXPECT_GT(coin->Frames(), 0);
}

}  // namespace
}  // namespace engine
