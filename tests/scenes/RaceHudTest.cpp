#include <SDL_events.h>
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "race/HudFixture.h"

using namespace engine;

namespace {

class RaceHudKeys : public HudFixture {
 protected:
  void Press(SDL_Scancode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = key;
    Input::Main().HandleEvent(e);
    Frames(1);
    e.type = SDL_KEYUP;
    Input::Main().HandleEvent(e);
    Frames(1);
  }
  bool Shown(GameObject* o) { return o->activeInHierarchy(); }
};

// A key presses the button of the topmost shown panel only: Enter closes the no-video notice
// over the revive offer before it takes the free revive.
TEST_F(RaceHudKeys, AKeyPressesTheTopmostPanelsButton) {
  Open(kSimpleRaceScene, 3);
  ui().goToCheckpoint_RewardedVideoPanel->SetActive(true);
  ui().rewardedVideoNotAvailablePanel->SetActive(true);
  Press(SDL_SCANCODE_RETURN);
  EXPECT_FALSE(Shown(ui().rewardedVideoNotAvailablePanel));
  EXPECT_TRUE(Shown(ui().goToCheckpoint_RewardedVideoPanel));
  Press(SDL_SCANCODE_N);
  EXPECT_FALSE(Shown(ui().goToCheckpoint_RewardedVideoPanel)) << "N declines";
  EXPECT_TRUE(Shown(ui().inGameUI_RestartLevelButton));
  Press(SDL_SCANCODE_M);
  EXPECT_TRUE(Shown(ui().loading)) << "M leaves for the menu";
}

TEST_F(RaceHudKeys, ThePauseKeyPausesAndResumesOncePerPress) {
  Open(kSimpleRaceScene, 3);
  Seconds(3.2f);  // the pause button shows when the countdown ends
  Press(SDL_SCANCODE_P);
  EXPECT_TRUE(Shown(ui().pausePanel));
  EXPECT_EQ(Time::timeScale(), 0);
  Press(SDL_SCANCODE_P);
  EXPECT_FALSE(Shown(ui().pausePanel));
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
