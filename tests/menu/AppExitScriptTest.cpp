// The exit prompt over the menu and over a race: what the back key opens, what "No" gives back.
#include <SDL_events.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "CaseNames.h"
#include "menu/AppExitScript.h"
#include "menu/MenuSceneFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigator.h"
#include "race/HudFixture.h"
#include "scenes/ExitPromptBuilder.h"

using namespace engine;

namespace {

void Key(SDL_Scancode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = key;
  Input::Main().HandleEvent(e);
}

bool PromptShown() {
  AppExitScript* prompt = AppExitScript::instance;
  return prompt && prompt->PanelShowed && prompt->PanelBg && prompt->PanelBg->activeInHierarchy();
}

// The prompt alone in a world, as a scene without its own use of the back key has it.
class ExitPromptAlone : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::ClearQuitRequest();
    Time::SetTimeScale(1);
    AppExitScript::sceneBack = nullptr;
    BuildExitPrompt(world);
    Frames(1);
  }
  void TearDown() override {
    Input::Main().ReleaseAll();
    Time::SetTimeScale(1);
    Application::ClearQuitRequest();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world.Frame();
      Input::Main().BeginFrame();
    }
  }
  void PressEscape() {
    Key(SDL_SCANCODE_ESCAPE, true);
    Frames(1);
    Key(SDL_SCANCODE_ESCAPE, false);
    Frames(1);
  }
  World world;
};

struct FoundScale {
  const char* name;
  float timeScale;
};
void PrintTo(const FoundScale& c, std::ostream* os) {
  *os << c.name;
}
const FoundScale kFoundScales[] = {{"RunningGame", 1}, {"PausedGame", 0}};

class ExitPromptScale : public ExitPromptAlone, public ::testing::WithParamInterface<FoundScale> {};

// The prompt stops the game; "No" gives back what it found, a frame later: a paused game
// (pause panel, result screen, out-of-fuel panel, consent dialog) stays paused.
TEST_P(ExitPromptScale, NoGivesBackTheTimeScaleItFound) {
  Time::SetTimeScale(GetParam().timeScale);
  PressEscape();
  ASSERT_TRUE(PromptShown());
  EXPECT_EQ(Time::timeScale(), 0);
  AppExitScript::instance->Btn_No();
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(Time::timeScale(), 0) << "the press that closed it doesn't reach the game";
  Frames(1);
  EXPECT_EQ(Time::timeScale(), GetParam().timeScale);
  // Closed and opened again before the old scale came back: still the one it first found.
  PressEscape();
  AppExitScript::instance->Btn_No();
  AppExitScript::instance->EscapePressed();
  Frames(3);
  EXPECT_EQ(Time::timeScale(), 0);
  AppExitScript::instance->Btn_No();
  Frames(1);
  EXPECT_EQ(Time::timeScale(), GetParam().timeScale);
}

INSTANTIATE_TEST_SUITE_P(Scales, ExitPromptScale, ::testing::ValuesIn(kFoundScales), RowName());

// A second back press closes the prompt ("No"); two readers of one press count it once.
TEST_F(ExitPromptAlone, ASecondPressClosesItAndOnePressCountsOnce) {
  PressEscape();
  ASSERT_TRUE(PromptShown());
  PressEscape();
  EXPECT_FALSE(PromptShown());
  Frames(1);
  EXPECT_EQ(Time::timeScale(), 1);
  // A second reader of the key (the menu's focus) in the same frame: one press each time.
  auto* focus = world.CreateObject("Focus")->AddComponent<FocusNavigator>();
  focus->onBack.AddListener([] { AppExitScript::instance->BackPressed(); });
  PressEscape();
  EXPECT_TRUE(PromptShown());
  PressEscape();
  EXPECT_FALSE(PromptShown());
  PressEscape();
  EXPECT_TRUE(PromptShown());
  // The exit button pressed twice still shows one prompt.
  AppExitScript::instance->EscapePressed();
  EXPECT_TRUE(PromptShown());
  AppExitScript::instance->Btn_Yes();
  EXPECT_TRUE(Application::quitRequested());
}

// Each answer clicks, as the menu's buttons do.
TEST(ExitPromptSound, EachAnswerClicks) {
  AudioSystem audio{true};
  World world;
  AppExitScript::sceneBack = nullptr;
  BuildExitPrompt(world);
  world.Frame();
  auto* speaker = AppExitScript::instance->gameObject()->GetComponent<AudioSource>();
  ASSERT_NE(speaker, nullptr);
  AppExitScript::instance->EscapePressed();
  EXPECT_FALSE(speaker->isPlaying());
  GameObject::Find("Btn_No")->GetComponent<Button>()->onClick.Invoke();
  EXPECT_TRUE(speaker->isPlaying());
  EXPECT_FALSE(PromptShown());
  world.Frame();
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(ExitPromptAlone, NeverOpensWhileASceneLoads) {
  world.scenes().Register(5, "Next", [](World&) {});
  world.scenes().LoadScene(5);
  AppExitScript::instance->BackPressed();
  AppExitScript::instance->EscapePressed();
  EXPECT_FALSE(PromptShown());
  Frames(1);  // the load is done
  world.scenes().LoadSceneAsync(5);
  Frames(2);
  ASSERT_TRUE(world.scenes().loading());
  PressEscape();
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(Time::timeScale(), 1);
  Frames(SceneManager::kAsyncFrames);
  PressEscape();
  EXPECT_TRUE(PromptShown()) << "once the scene is there";
}

// The prompt and its buttons ask the scene first; a press the scene takes opens nothing.
TEST_F(ExitPromptAlone, TheSceneTakesThePressFirst) {
  int taken = 0;
  AppExitScript::sceneBack = [&taken] { return ++taken == 1; };
  PressEscape();
  EXPECT_FALSE(PromptShown());
  PressEscape();
  EXPECT_TRUE(PromptShown()) << "the scene let the second press through";
  PressEscape();
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(taken, 2) << "closing the prompt asks the scene nothing";
  AppExitScript::sceneBack = nullptr;
}

// --- Over a race ---

class ExitPromptRace : public HudFixture {
 protected:
  // A key held for one frame, then let go.
  void Press(SDL_Scancode key) {
    Key(key, true);
    Frames(1);
    Key(key, false);
    Frames(1);
  }
  void PressEscape() { Press(SDL_SCANCODE_ESCAPE); }
  bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }
};

// Riding, the back key pauses first; over the pause panel it asks to quit, and "No" leaves the
// race paused under the pause panel.
TEST_F(ExitPromptRace, TheBackKeyPausesThenAsksAndNoKeepsThePause) {
  Open(kSimpleRaceScene, 3);
  Seconds(5);  // past the countdown
  ASSERT_EQ(Time::timeScale(), 1);
  PressEscape();
  EXPECT_TRUE(Shown(ui().pausePanel));
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(Time::timeScale(), 0);
  PressEscape();
  EXPECT_TRUE(PromptShown());
  PressEscape();
  EXPECT_FALSE(PromptShown());
  Seconds(1);
  EXPECT_EQ(Time::timeScale(), 0) << "still paused";
  EXPECT_TRUE(Shown(ui().pausePanel));
  ui().ResumeButton();
  EXPECT_EQ(Time::timeScale(), 1);
}

// Under the prompt the pause panel's keys do nothing: P would resume the race behind it, M
// would leave for the menu with the prompt still up.
struct PanelKeyCase {
  const char* name;
  SDL_Scancode key;
};
void PrintTo(const PanelKeyCase& c, std::ostream* os) {
  *os << c.name;
}
const PanelKeyCase kPanelKeys[] = {
    {"ResumeP", SDL_SCANCODE_P}, {"RestartR", SDL_SCANCODE_R}, {"MenuM", SDL_SCANCODE_M}};

class ExitPromptRaceKeys : public ExitPromptRace,
                           public ::testing::WithParamInterface<PanelKeyCase> {};

TEST_P(ExitPromptRaceKeys, ThePausePanelsKeysWaitUnderThePrompt) {
  Open(kSimpleRaceScene, 3);
  Seconds(5);
  PressEscape();
  PressEscape();
  ASSERT_TRUE(PromptShown());
  Key(GetParam().key, true);
  Frames(1);
  Key(GetParam().key, false);
  Seconds(3);
  ASSERT_TRUE(loads.empty()) << "no scene load";
  EXPECT_TRUE(PromptShown());
  EXPECT_TRUE(Shown(ui().pausePanel));
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(Shown(ui().loading)) << "not on the way out";
}

INSTANTIATE_TEST_SUITE_P(Keys, ExitPromptRaceKeys, ::testing::ValuesIn(kPanelKeys), RowName());

// A race that can't pause (the moments after the finish) gets the prompt over the running
// world, which runs on after "No"; "Yes" quits from a race too.
TEST_F(ExitPromptRace, OverARunningRaceNoResumesAndYesQuits) {
  Application::ClearQuitRequest();
  Open(kSimpleRaceScene, 3);
  Seconds(5);
  GameManager::instance->ended = true;
  PressEscape();
  ASSERT_TRUE(PromptShown());
  EXPECT_FALSE(Shown(ui().pausePanel));
  EXPECT_EQ(Time::timeScale(), 0);
  PressEscape();
  Frames(1);
  EXPECT_EQ(Time::timeScale(), 1);
  PressEscape();
  ASSERT_TRUE(PromptShown());
  AppExitScript::instance->Btn_Yes();
  EXPECT_TRUE(Application::quitRequested());
  Application::ClearQuitRequest();
}

// In a race no focus moves over the buttons: Y answers "Yes", once QUIT's delay is over, as a
// click. N stays the panels' "No thanks": it closes no prompt, so it can't reach the panel under
// it as the prompt goes.
TEST_F(ExitPromptRace, TheKeyYQuitsFromTheKeyboard) {
  Application::ClearQuitRequest();
  Open(kSimpleRaceScene, 3);
  Seconds(5);
  Press(SDL_SCANCODE_Y);
  EXPECT_FALSE(PromptShown()) << "Y opens nothing";
  EXPECT_FALSE(Application::quitRequested());
  PressEscape();
  PressEscape();
  ASSERT_TRUE(PromptShown());
  Press(SDL_SCANCODE_N);
  EXPECT_TRUE(PromptShown());
  EXPECT_TRUE(Shown(ui().pausePanel));
  Press(SDL_SCANCODE_Y);
  EXPECT_FALSE(Application::quitRequested()) << "QUIT still waits";
  Seconds(1);
  Press(SDL_SCANCODE_Y);
  EXPECT_TRUE(Application::quitRequested());
  Application::ClearQuitRequest();
}

// Behind the loading panel the race is on its way out: the back key does nothing.
TEST_F(ExitPromptRace, NothingOpensBehindTheLoadingPanel) {
  Open(kSimpleRaceScene, 3);
  Seconds(5);
  ui().GoToMainMenuButton();
  PressEscape();
  EXPECT_FALSE(PromptShown());
  EXPECT_FALSE(Shown(ui().pausePanel));
}

// The prompt is drawn above the race's HUD canvas.
TEST_F(ExitPromptRace, ThePromptIsDrawnAboveTheHud) {
  Open(kSimpleRaceScene, 3);
  GameObject* hud = GameObject::Find("HUDCanvas");
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(AppExitScript::instance, nullptr);
  EXPECT_GT(AppExitScript::instance->gameObject()->GetComponent<Canvas>()->sortOrder,
            hud->GetComponent<Canvas>()->sortOrder);
}

// --- Over the menu ---

class ExitPromptMenu : public MenuSceneFixture {};

// The prompt covers the menu: a tap on the Play button under it lands on the prompt, and the
// keyboard's focus reaches only the prompt's buttons.
TEST_F(ExitPromptMenu, ThePromptCoversTheMenu) {
  loading::splashShownOnce = true;
  LoadMenu();
  Frames(2);
  Tap("Exit");
  ASSERT_TRUE(PromptShown());
  Tap("Play Button");
  RunFor(1);
  EXPECT_TRUE(Shown("MMPanel"));
  EXPECT_EQ(Events("MainMenuEvents", "ButtonClicked", "PlayButton"), 0);
  std::set<std::string> reachable;
  for (Button* b : FocusNavigator::Candidates(world)) reachable.insert(b->gameObject()->name);
  EXPECT_EQ(reachable, (std::set<std::string>{"Btn_No", "Btn_Yes"}));
}

// A double click on the exit button lands its second click on "Yes": that one doesn't quit.
TEST_F(ExitPromptMenu, YesWaitsAMomentSoADoubleClickDoesntQuit) {
  loading::splashShownOnce = true;
  LoadMenu();
  Frames(2);
  Tap("Exit");
  Frames(1);
  Tap("Btn_Yes");
  RunFor(0.3);
  Tap("Btn_Yes");
  EXPECT_FALSE(Application::quitRequested());
  EXPECT_TRUE(PromptShown());
  RunFor(0.4);
  Tap("Btn_Yes");
  EXPECT_TRUE(Application::quitRequested());
}

// A level chosen: behind the loading panel the back key opens nothing.
TEST_F(ExitPromptMenu, NothingOpensWhileARaceLoads) {
  loading::splashShownOnce = true;
  LoadMenu();
  Frames(2);
  MainMenuController::instance->LoadLevel(1);
  for (int i = 0; i < 6 * 60; ++i) {
    PressBack();
    ASSERT_FALSE(PromptShown()) << "frame " << i;
    if (world.scenes().activeBuildIndex() == 1) break;
  }
  EXPECT_EQ(world.scenes().activeBuildIndex(), 1);
}

}  // namespace
