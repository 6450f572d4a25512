#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"

namespace engine {
namespace {

// A desktop without a sound card plays like a headless run: silent clips that only keep their
// lengths, never built note by note in the middle of a race.
TEST(AudioSystem, WithoutASoundCardItsClipsAreSilentButKeepTheirLengths) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  AudioSystem audio{false};
  // The card is looked for on a worker thread: the frames go on meanwhile.
  for (int frame = 0; audio.Opening() && frame < 10000; ++frame) {
    audio.Update(0.001);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_TRUE(audio.Headless());
  auto coin = AudioSystem::Clip("coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(coin->Silent());
  EXPECT_GT(coin->Frames(), 0);
}

// With a card (SDL's dummy driver plays like one), the clips are synthesised on the worker and
// the card plays once it is taken; a clip asked for before is built when asked, and sounds.
TEST(AudioSystem, TakesTheSoundCardItsWorkerOpenedWithEveryClipBuilt) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    AudioSystem audio{false};
    auto early = AudioSystem::Clip("tick");
    ASSERT_NE(early, nullptr);
    EXPECT_FALSE(early->Silent());
    for (int frame = 0; audio.Opening() && frame < 10000; ++frame) {
      audio.Update(0.001);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(audio.Opening());
    EXPECT_FALSE(audio.Headless());
    EXPECT_EQ(dynamic_cast<NullAudioDevice*>(&audio.Device()), nullptr);
    auto music = AudioSystem::Clip("music-1");
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->Silent());
  }
  ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
