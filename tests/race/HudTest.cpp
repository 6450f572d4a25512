#include <gtest/gtest.h>

#include "CaseNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "race/HudFixture.h"

using namespace engine;

namespace {

class Hud : public HudFixture {};

struct Press {
  const char* name;
  float heldSeconds;
  bool reloads;
};

void PrintTo(const Press& c, std::ostream* os) {
  *os << c.name;
}

// The checkpoint button tells a tap from a one-second hold; the hold restarts without waiting
// for the release, and a tap lets go of every held control.
const Press kPresses[] = {
    {"short tap", 0.1f, false},
    {"just under a second", 0.9f, false},
    {"a second and more", 1.2f, true},
};

class CheckpointPress : public Hud, public ::testing::WithParamInterface<Press> {};

TEST_P(CheckpointPress, TapReturnsAndHoldRestarts) {
  const Press& p = GetParam();
  Open(kSimpleRaceScene, 3);
  Button* gas = ui().accelerate->GetComponentInChildren<Button>(true);
  ASSERT_NE(gas, nullptr);
  PointerEvent finger;
  finger.pointerId = 7;
  gas->OnPointer(PointerEventType::Down, finger);
  ASSERT_TRUE(Input::Main().GetButton("Accelerate"));
  ui().CheckpointButtonDown();
  Seconds(p.heldSeconds);
  EXPECT_EQ(!loads.empty(), p.reloads) << p.name << ": reloaded while still held";
  if (loads.empty()) ui().CheckpointButtonUp();
  Frames(2);
  if (!p.reloads) {
    EXPECT_FALSE(Input::Main().GetButton("Accelerate")) << p.name << ": no control stays held";
  }
  Seconds(1.5f);
  EXPECT_EQ(loads.size(), p.reloads ? 1u : 0u) << p.name;
  if (p.reloads) {
    EXPECT_EQ(loads[0], kSimpleRaceScene);
  }
}

INSTANTIATE_TEST_SUITE_P(Presses, CheckpointPress, ::testing::ValuesIn(kPresses), RowName());

TEST_F(Hud, CoinsCountFlipsAsCoins) {
  Open(kSimpleRaceScene, 3);
  race().gameplayCoinsCollected = 3;
  ui().backflipScore = 200;
  Frames(1);
  EXPECT_EQ(ui().gameplayCoinsText->text, "203");
}

struct ClockCase {
  LevelType mode;
  float seconds;
  const char* shown;
};

std::string ClockCaseName(const ClockCase& c) {
  const char* const modes[] = {"Simple", "Challange", "Multiplayer"};
  return CaseName(std::string(modes[int(c.mode)]) + " " + c.shown);
}

void PrintTo(const ClockCase& c, std::ostream* os) {
  *os << ClockCaseName(c) << " after " << c.seconds << " s";
}

// The in-race clock in hundredths: the race time, or a challenge's time left.
const ClockCase kClocks[] = {
    {LevelType::Simple, 75.456f, "01:15:46"},
    {LevelType::Multiplayer, 59.7f, "00:59:70"},
    {LevelType::Challange, 75.456f, "01:15:46"},
    {LevelType::Challange, 59.7f, "00:59:70"},
};

class HudClock : public Hud, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(HudClock, ShowsHundredthsAndTheChallengeStunts) {
  const ClockCase& c = GetParam();
  if (c.mode == LevelType::Simple) {
    Open(kSimpleRaceScene, 3);
  } else {
    Open(kChallengeRaceScene, 3, c.mode);
  }
  race().timerEnabled = false;
  ui().FinshedStunt = 1;
  ui().RequiredStunts = 4;
  Motorcycle_Controller::score = 600;
  (c.mode == LevelType::Challange ? race().Reverse_Time : race().gameplayTimer) = c.seconds;
  Frames(1);
  EXPECT_EQ(ui().gameplayTimerText->text, c.shown);
  EXPECT_EQ(ui().gameplayStuntsText->text, c.mode == LevelType::Challange ? "1/4" : "600");
}

INSTANTIATE_TEST_SUITE_P(Clocks, HudClock, ::testing::ValuesIn(kClocks),
                         [](const auto& info) { return ClockCaseName(info.param); });

TEST_F(Hud, PauseShowsThousandthsAndIsIgnoredAfterTheFinish) {
  Open(kSimpleRaceScene, 3);
  race().timerEnabled = false;
  race().gameplayTimer = 75.456f;
  race().gameplayCoinsCollected = 12;
  ui().PauseButton();
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(ui().pausePanel->activeSelf());
  EXPECT_FALSE(ui().inGameUIPanel->activeSelf());
  EXPECT_EQ(ui().pauseGameplayTimeText->text, "01:15:456");
  EXPECT_EQ(ui().pauseCoinsText->text, "12");
  ui().ResumeButton();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(ui().pausePanel->activeSelf());
  EXPECT_TRUE(ui().inGameUIPanel->activeSelf());

  race().ended = true;
  ui().PauseButton();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(ui().pausePanel->activeSelf());
}

TEST_F(Hud, DecliningTheReviveShowsTheRestartPanel) {
  Open(kSimpleRaceScene, 3);
  ui().goToCheckpoint_RewardedVideoPanel->SetActive(true);
  ui().reviveTimerActive = true;
  ui().ReviveNoThanks();
  EXPECT_FALSE(ui().reviveTimerActive);
  EXPECT_FALSE(ui().goToCheckpoint_RewardedVideoPanel->activeSelf());
  EXPECT_TRUE(ui().inGameUI_RestartLevelButton->activeSelf());
}

TEST_F(Hud, MainMenuShowsTheLoadingOverlayAndLoadsTheMenuTwoSecondsLater) {
  Open(kSimpleRaceScene, 3);
  ui().GoToMainMenuButton();
  EXPECT_TRUE(ui().loading->activeSelf());
  Seconds(1.8f);
  EXPECT_TRUE(loads.empty());
  Seconds(0.4f);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0], 0);
}

}  // namespace
