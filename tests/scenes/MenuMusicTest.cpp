#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "menu/MainMenuController.h"
#include "menu/MenuSceneFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

using namespace engine;

namespace {

class MenuMusicTest : public MenuSceneFixture {
 protected:
  // The menu's sources, and those of the objects kept across scenes (the exit prompt's click),
  // play through the test's audio system: they go before it does.
  void LeaveTheMenu() {
    world.scenes().LoadScene(1);
    Frames(2);
    for (engine::GameObject* o : world.Objects()) engine::Destroy(o);
    Frames(1);
  }
};

// The songs are handed over once the sound is settled: headless at once, the menu's song playing
// from the first frames.
TEST_F(MenuMusicTest, TheMenuSongPlaysOnceTheSoundIsSettled) {
  AudioSystem audio{true};
  LoadMenu();
  Frames(2);
  MainMenuController* menu = MainMenuController::instance;
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->menuSound, AudioSystem::Clip("music-2"));
  EXPECT_EQ(menu->characterSelectionSound, AudioSystem::Clip("music-1"));
  ASSERT_NE(menu->mainAudioSC, nullptr);
  EXPECT_EQ(menu->mainAudioSC->clip(), menu->menuSound);
  EXPECT_TRUE(menu->mainAudioSC->isPlaying());
  LeaveTheMenu();
}

// While the worker still looks for the card, the menu waits for its songs instead of building
// them before its first frame.
TEST_F(MenuMusicTest, WaitsForTheSoundCardsWorker) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    AudioSystem audio{false};
    LoadMenu();
    Frames(2);
    MainMenuController* menu = MainMenuController::instance;
    ASSERT_NE(menu, nullptr);
    if (audio.Opening()) {
      EXPECT_EQ(menu->menuSound, nullptr) << "no song before the worker is done";
    }
    for (int frame = 0; audio.Opening() && frame < 10000; ++frame) {
      audio.Update(0.001);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Frames(2);
    ASSERT_NE(menu->menuSound, nullptr);
    EXPECT_FALSE(menu->menuSound->Silent());
    EXPECT_EQ(menu->mainAudioSC->clip(), menu->menuSound);
    LeaveTheMenu();
  }
  ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
