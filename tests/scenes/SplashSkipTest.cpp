#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/SettingsKeys.h"
#include "menu/MenuSceneFixture.h"
#include "platform/device/Settings.h"

using namespace engine;

namespace {

enum class Press { Key, Click, Pad };

struct SkipCase {
  std::string name;
  bool returning;   // the consent dialog was answered in an earlier run
  double pressAt;   // seconds of the splash
  Press press;
  bool skipped;     // the menu shows right after the press
};

void PrintTo(const SkipCase& c, std::ostream* os) {
  *os << c.name;
}

class SplashSkipTest : public MenuSceneFixture, public ::testing::WithParamInterface<SkipCase> {
 protected:
  void RunUntil(double seconds) {
    while (Time::time() + kTimeEpsilon < start + seconds) world.Frame();
  }
  void Click() {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 40;  // a corner with nothing on it
    e.button.y = 40;
    Input::Main().BeginFrame();
    Input::Main().HandleEvent(e);
    world.Frame();
    e.type = SDL_MOUSEBUTTONUP;
    Input::Main().BeginFrame();
    Input::Main().HandleEvent(e);
    world.Frame();
  }
  void Do(Press press) {
    switch (press) {
      case Press::Key:
        PressKey(SDL_SCANCODE_RETURN);
        break;
      case Press::Click:
        Click();
        break;
      case Press::Pad:
        PressPad(SDL_CONTROLLER_BUTTON_A);
        break;
    }
  }
  double start = 0;
};

TEST_P(SplashSkipTest, EndsTheSplashOnlyForAReturningPlayerAfterItsFirstSecond) {
  const SkipCase& c = GetParam();
  Settings::Set(SettingsKeys::showConsent, c.returning ? 1 : 0);
  LoadMenu();
  world.Frame();
  start = Time::time();
  RunUntil(c.pressAt);
  Do(c.press);
  EXPECT_EQ(Shown("Mainmenu"), c.skipped);
  EXPECT_EQ(Shown("Splash"), !c.skipped);
  if (c.skipped) {
    // The press only ends the splash: the main screen is up, nothing on it was pressed.
    EXPECT_TRUE(Shown("MMPanel"));
    RunUntil(7);
    EXPECT_TRUE(Shown("Mainmenu"));
    EXPECT_TRUE(Shown("MMPanel"));
    EXPECT_FALSE(Shown("Splash")) << "the splash's own end changes nothing";
  } else {
    RunUntil(5.9);
    EXPECT_TRUE(Shown("Splash")) << "the splash runs its full length";
    RunUntil(6.05);
    EXPECT_TRUE(Shown("Mainmenu"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Presses, SplashSkipTest,
    ::testing::Values(SkipCase{"ReturningKeyAfterOneSecond", true, 1.2, Press::Key, true},
                      SkipCase{"ReturningClick", true, 2.5, Press::Click, true},
                      SkipCase{"ReturningGamepadButton", true, 4, Press::Pad, true},
                      SkipCase{"ReturningKeyInTheFirstSecond", true, 0.8, Press::Key, false},
                      SkipCase{"FirstLaunchKey", false, 2, Press::Key, false},
                      SkipCase{"FirstLaunchClick", false, 3, Press::Click, false}),
    [](const ::testing::TestParamInfo<SkipCase>& info) { return info.param.name; });

}  // namespace
