// A race with a gamepad alone: the d-pad and A ride until a panel waits for a choice, then they
// move the focus over the panel's buttons and press them.
#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menu/AppExitScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "race/HudFixture.h"

using namespace engine;

namespace {

class RaceFocusTest : public HudFixture {
 protected:
  void PadEvent(SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = 7;
    e.cbutton.button = Uint8(button);
    Input::Main().HandleEvent(e);
  }
  // A gamepad button held for one frame, then let go.
  void Pad(SDL_GameControllerButton button) {
    PadEvent(button, true);
    Frames(1);
    PadEvent(button, false);
    Frames(1);
  }
  FocusNavigator* Navigator() const {
    auto found = world->FindObjectsOfType<FocusNavigator>();
    return found.empty() ? nullptr : found.front();
  }
  std::string Focused() const {
    Button* b = Navigator() ? Navigator()->Focused() : nullptr;
    return b ? b->gameObject()->name : "";
  }
  std::set<std::string> Reachable() const {
    std::set<std::string> names;
    for (Button* b : FocusNavigator::Candidates(*world)) names.insert(b->gameObject()->name);
    return names;
  }
  bool Shown(const GameObject* o) const { return o && o->activeInHierarchy(); }
};

TEST_F(RaceFocusTest, WhileRidingThePadRidesAndTheFocusRests) {
  Open(kSimpleRaceScene, 3);
  Seconds(5);  // past the countdown
  ASSERT_NE(Navigator(), nullptr);
  for (auto b : {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                 SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B}) {
    Pad(b);
  }
  EXPECT_FALSE(Navigator()->FocusShown());
  EXPECT_FALSE(Shown(ui().pausePanel));
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(loads.empty());
}

// B brakes: held as the pause panel comes up, it is no back press there.
TEST_F(RaceFocusTest, BHeldFromBrakingIsNoBackPressWhenAPanelComesUp) {
  Open(kSimpleRaceScene, 3);
  Seconds(5);
  PadEvent(SDL_CONTROLLER_BUTTON_B, true);
  Seconds(0.5f);
  Pad(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(Shown(ui().pausePanel));
  PadEvent(SDL_CONTROLLER_BUTTON_B, false);
  Frames(2);
  EXPECT_FALSE(AppExitScript::PromptOpen());
  Pad(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(AppExitScript::PromptOpen()) << "a press of its own asks";
}

// Start pauses; the first A shows the focus on the pause panel, the d-pad moves it and A presses:
// here the restart, which loads the race again.
TEST_F(RaceFocusTest, OverThePausePanelThePadPressesItsButtons) {
  Open(kSimpleRaceScene, 3);
  Seconds(5);
  Pad(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(Shown(ui().pausePanel));
  const std::set<std::string> reachable = Reachable();
  for (const std::string& name : reachable) {
    GameObject* o = GameObject::Find(name);
    bool onPause = false;
    for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
      onPause = onPause || &t->gameObject() == ui().pausePanel;
    EXPECT_TRUE(onPause) << name << " is not on the pause panel";
  }
  ASSERT_TRUE(reachable.count("Restart")) << "reachable: " << reachable.size();
  Pad(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(Navigator()->FocusShown());
  EXPECT_TRUE(Shown(ui().pausePanel)) << "the first press only shows the focus";
  for (int step = 0; step < 8 && Focused() != "Restart"; ++step) {
    const auto way = Focused() == "Resume" || Focused() == "Menu" ? SDL_CONTROLLER_BUTTON_DPAD_DOWN
                                                                  : SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    Pad(way);
  }
  ASSERT_EQ(Focused(), "Restart");
  Pad(SDL_CONTROLLER_BUTTON_A);
  Seconds(3);
  EXPECT_FALSE(loads.empty()) << "the race loads again";
}

// B is the back key over a panel: it asks to quit, the focus then reaches only the prompt's
// answers, and A on QUIT (past its delay) quits.
TEST_F(RaceFocusTest, OverAPanelBAsksAndAQuits) {
  Application::ClearQuitRequest();
  Open(kSimpleRaceScene, 3);
  Seconds(5);
  Pad(SDL_CONTROLLER_BUTTON_START);
  Pad(SDL_CONTROLLER_BUTTON_B);
  ASSERT_TRUE(AppExitScript::PromptOpen());
  Seconds(1);
  EXPECT_EQ(Reachable(), (std::set<std::string>{"Btn_No", "Btn_Yes"}));
  Pad(SDL_CONTROLLER_BUTTON_A);  // shows the focus
  if (Focused() != "Btn_Yes") Pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  ASSERT_EQ(Focused(), "Btn_Yes");
  Pad(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(Application::quitRequested());
  Application::ClearQuitRequest();
  Pad(SDL_CONTROLLER_BUTTON_B);
}

}  // namespace
