#include <gtest/gtest.h>

#include <string>

#include "MenuSceneFixture.h"
#include "data/SettingsKeys.h"

using namespace engine;

namespace {

class BootSplashTest : public MenuSceneFixture {
 protected:
  // Frames until `seconds` of game time after the scene's first frame.
  void RunUntil(double seconds) {
    while (Time::time() + kTimeEpsilon < start + seconds) world.Frame();
  }
  void StartScene() {
    LoadMenu();
    world.Frame();
    start = Time::time();
  }
  double start = 0;
};

TEST_F(BootSplashTest, FirstLaunchRunsSixSecondsOfGameTimeThenShowsTheMenu) {
  StartScene();
  EXPECT_EQ(Time::timeScale(), 1) << "the menu controller lets the splash's waits run";
  EXPECT_TRUE(loading::splashShownOnce);
  struct Step {
    double at;
    bool networkTest, fade, menu, splash;
  };
  // The fade uncovers the logo at once, covers it again at 5 s; the menu comes at 6 s.
  const Step steps[] = {
      {0.1, true, true, false, true},   {1.0, true, false, false, true},
      {2.9, true, false, false, true},  {3.1, false, false, false, true},
      {4.9, false, false, false, true}, {5.1, false, true, false, true},
      {5.9, false, true, false, true},  {6.05, false, false, true, false},
  };
  for (const Step& s : steps) {
    RunUntil(s.at);
    EXPECT_EQ(Shown("Network Test"), s.networkTest) << "at " << s.at;
    EXPECT_EQ(Shown("Fade"), s.fade) << "at " << s.at;
    EXPECT_EQ(Shown("Mainmenu"), s.menu) << "at " << s.at;
    EXPECT_EQ(Shown("Splash"), s.splash) << "at " << s.at;
  }
  EXPECT_TRUE(Shown("MMPanel"));
}

TEST_F(BootSplashTest, ReturningFromARaceShowsTheMenuAtOnce) {
  StartScene();
  RunUntil(6.1);
  ASSERT_TRUE(Shown("Mainmenu"));
  world.scenes().LoadScene(1);
  Frames(2);
  ASSERT_EQ(world.scenes().activeBuildIndex(), 1);
  Time::SetTimeScale(0);  // a race left paused

  StartScene();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(Shown("Mainmenu"));
  EXPECT_TRUE(Shown("MMPanel"));
  EXPECT_FALSE(Shown("Splash"));
  RunUntil(7);
  EXPECT_TRUE(Shown("Mainmenu")) << "the splash does not run again";
  EXPECT_FALSE(Shown("Splash"));
}

TEST_F(BootSplashTest, TryAgainChecksTheReachabilityAfterThreeSeconds) {
  struct Case {
    int reachability;
    bool tryAgainShown;
    const char* state;
  };
  const Case cases[] = {
      {0, true, "NotReachable"},
      {1, false, "ReachableViaCarrierDataNetwork"},
      {2, false, "ReachableViaLocalAreaNetwork"},
  };
  for (const Case& c : cases) {
    loading::splashShownOnce = false;
    Analytics::ClearRecorded();
    Settings::Set(SettingsKeys::Reachability, c.reachability);
    StartScene();
    RunUntil(0.5);
    Named("Try Again")->SetActive(true);
    Tap("Try Again Button");
    EXPECT_FALSE(Shown("Try Again")) << c.state;
    EXPECT_TRUE(Shown("Network Test")) << c.state;
    RunUntil(3.45);
    EXPECT_EQ(Events("SystemStateEvents", "InternetState", c.state), 0) << "not before 3 s";
    RunUntil(3.55);
    EXPECT_EQ(Shown("Try Again"), c.tryAgainShown) << c.state;
    EXPECT_FALSE(Shown("Network Test")) << c.state;
    EXPECT_EQ(Events("SystemStateEvents", "InternetState", c.state), 1) << c.state;
  }
}

TEST_F(BootSplashTest, ExitAsksTheGameToQuit) {
  StartScene();
  RunUntil(0.5);
  Named("Try Again")->SetActive(true);
  EXPECT_FALSE(Application::quitRequested());
  Tap("Exit Button");
  EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
