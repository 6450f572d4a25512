#include <SDL_events.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "data/SettingsKeys.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "race/Checkpoint.h"
#include "race/FuelSystem.h"
#include "race/HudFixture.h"

using namespace engine;

namespace {

class RaceHudKeys : public HudFixture {
 protected:
  void TearDown() override {
    Key(SDL_SCANCODE_K, true);  // the next test starts on the keyboard, as a desktop does
    Key(SDL_SCANCODE_K, false);
    Checkpoint::lastPoint = {};
    HudFixture::TearDown();
  }
  void Key(SDL_Scancode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = key;
    Input::Main().HandleEvent(e);
  }
  void Press(SDL_Scancode key) {
    Key(key, true);
    Frames(1);
    Key(key, false);
    Frames(1);
  }
  bool Shown(GameObject* o) { return o->activeInHierarchy(); }
  // The track's checkpoint counts as taken, so the checkpoint key has somewhere to go.
  void TakeTheCheckpoint() {
    auto gates = world->FindObjectsOfType<Checkpoint>();
    ASSERT_FALSE(gates.empty());
    Checkpoint::lastPoint = &gates[0]->transform();
  }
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

struct Modal {
  const char* name;
  GameObject* (*panel)(UIController&);
};

std::string ModalName(const ::testing::TestParamInfo<Modal>& info) {
  return info.param.name;
}
void PrintTo(const Modal& m, std::ostream* os) {
  *os << m.name;
}

const Modal kModals[] = {
    {"TryAgain", [](UIController& ui) { return ui.inGameUI_RestartLevelButton; }},
    {"Revive", [](UIController& ui) { return ui.goToCheckpoint_RewardedVideoPanel; }},
    {"OutOfFuel",
     [](UIController& ui) { return ui.fuelSlider->GetComponent<FuelSystem>()->PanelForRefillFuel; }},
    {"Pause", [](UIController& ui) { return ui.pausePanel; }},
    {"Result", [](UIController& ui) { return ui.levelCompletePanel; }},
    {"NoVideo", [](UIController& ui) { return ui.rewardedVideoNotAvailablePanel; }},
    {"TrialOver", [](UIController& ui) { return ui.freeTrialPopup; }},
};

class PanelHoldsTheKeys : public RaceHudKeys, public ::testing::WithParamInterface<Modal> {};

// Behind a panel that waits for a choice the throttle, the checkpoint key, the hop and the
// bail-out reach nothing; once it closes they ride again.
TEST_P(PanelHoldsTheKeys, RidingKeysDoNothingWhileItIsUp) {
  Open(kSimpleRaceScene, 3);
  Seconds(3.2f);
  TakeTheCheckpoint();
  const Handle<Motorcycle_Controller> bike = race().playerBike;
  ASSERT_TRUE(bike);
  GameObject* panel = GetParam().panel(ui());
  panel->SetActive(true);
  EXPECT_TRUE(ui().PanelWaitsForChoice());
  Key(SDL_SCANCODE_W, true);
  Frames(2);
  EXPECT_FALSE(bike->accelerate) << "the throttle is held";
  for (SDL_Scancode key : {SDL_SCANCODE_C, SDL_SCANCODE_SPACE, SDL_SCANCODE_E}) Press(key);
  EXPECT_TRUE(bike && race().playerBike == bike) << "C gave no new vehicle at the checkpoint";
  EXPECT_FALSE(bike->hasEjected) << "E did not bail out";
  EXPECT_TRUE(loads.empty());

  panel->SetActive(false);
  Time::SetTimeScale(1);
  Frames(2);
  EXPECT_TRUE(bike->accelerate) << "the held throttle rides again";
  Key(SDL_SCANCODE_W, false);
  Press(SDL_SCANCODE_C);
  EXPECT_FALSE(bike) << "C returns to the checkpoint on a fresh vehicle";
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelHoldsTheKeys, ::testing::ValuesIn(kModals), ModalName);

// The panel keeps the keys from the world, not from itself: R restarts.
TEST_F(RaceHudKeys, TheTryAgainPanelsOwnKeyStillRestarts) {
  Open(kSimpleRaceScene, 3);
  Seconds(3.2f);
  ui().inGameUI_RestartLevelButton->SetActive(true);
  Key(SDL_SCANCODE_R, true);
  Frames(1);
  EXPECT_EQ(loads, (std::vector<int>{kSimpleRaceScene}));
}

TEST_F(RaceHudKeys, PauseDoesNotOpenOverAnotherPanel) {
  Open(kSimpleRaceScene, 3);
  Seconds(3.2f);
  ui().goToCheckpoint_RewardedVideoPanel->SetActive(true);
  Press(SDL_SCANCODE_P);
  EXPECT_FALSE(Shown(ui().pausePanel));
  EXPECT_EQ(Time::timeScale(), 1);
}

// The on-screen controls are for fingers: a key or a gamepad folds them into the key hints, the
// next touch brings them back; the setting can force either.
struct Fold {
  const char* name;
  const char* setting;
  bool touchedLast;
  bool controls;
};

std::string FoldName(const ::testing::TestParamInfo<Fold>& info) {
  return info.param.name;
}
void PrintTo(const Fold& f, std::ostream* os) {
  *os << f.name;
}

const Fold kFolds[] = {
    {"AutoAfterAKey", "auto", false, false},
    {"AutoAfterATouch", "auto", true, true},
    {"OnAfterAKey", "on", false, true},
    {"OffAfterATouch", "off", true, false},
};

class ControlsFold : public RaceHudKeys, public ::testing::WithParamInterface<Fold> {};

TEST_P(ControlsFold, FollowTheDeviceUnlessTheSettingSays) {
  const Fold& f = GetParam();
  Settings::Set(SettingsKeys::OnScreenControls, f.setting);
  Open(kSimpleRaceScene, 3);
  if (f.touchedLast) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.x = e.tfinger.y = 0.5f;
    Input::Main().HandleEvent(e);
    e.type = SDL_FINGERUP;
    Input::Main().HandleEvent(e);
  } else {
    Press(SDL_SCANCODE_UP);
  }
  Frames(1);
  EXPECT_EQ(Shown(ui().onScreenControls), f.controls);
  EXPECT_EQ(Shown(ui().keyHints), !f.controls);
  EXPECT_TRUE(ui().accelerate->activeSelf()) << "folding leaves the tutorials' choice alone";
}

INSTANTIATE_TEST_SUITE_P(Devices, ControlsFold, ::testing::ValuesIn(kFolds), FoldName);

// Where a race notice and a tip are both up, the notice is drawn later (on top), and neither
// covers the middle band of the screen where the rider rides.
TEST_F(RaceHudKeys, NoticesDrawOverTipsAndTipsKeepClearOfTheRider) {
  Open(kSimpleRaceScene, 1);
  ui().StartTutorial("reverse");
  ui().EnableInfo("Checkpoint!");
  GameObject* hud = GameObject::Find("HUDCanvas");
  ASSERT_NE(hud, nullptr);
  const Canvas* canvas = hud->GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  std::vector<UiNode> nodes = CollectUi(*canvas, {1280, 720});
  auto at = [&](GameObject* o) {
    auto it = std::find_if(nodes.begin(), nodes.end(), [o](const UiNode& n) { return n.object == o; });
    return it - nodes.begin();
  };
  ASSERT_LT(at(ui().reverseTutorial), std::ssize(nodes)) << "the tip is up";
  ASSERT_LT(at(ui().infoText->gameObject()), std::ssize(nodes)) << "the notice is up";
  EXPECT_GT(at(ui().infoText->gameObject()), at(ui().reverseTutorial));
  const Rect tip = Locate(*ui().reverseTutorial)->ScreenBounds();
  EXPECT_LE(tip.y + tip.h, 720 * 0.3f) << "the tip sits in the top band of the screen";
}

}  // namespace
