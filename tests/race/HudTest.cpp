#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "CaseNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "race/Checkpoint.h"
#include "race/HudFixture.h"

using namespace engine;

namespace {

class Hud : public HudFixture {};

// One press of the checkpoint button: down at `down` seconds, up at `up` (never, if negative).
struct Press {
  float down, up;
};

struct Presses {
  const char* name;
  std::vector<Press> presses;
  int returns;       // returns to the checkpoint
  float restartsAt;  // seconds at which the level reloads; negative: never
};

void PrintTo(const Presses& c, std::ostream* os) {
  *os << c.name;
}

// The checkpoint button tells a tap from a one-second hold of one press; the hold restarts
// without waiting for the release, and a tap lets go of every held control.
const Presses kPressTimelines[] = {
    {"tap", {{0, 0.1f}}, 1, -1},
    {"hold 0.9 s", {{0, 0.9f}}, 1, -1},
    {"hold 1 s", {{0, -1}}, 0, 1},
    {"tap, then a quick second press within the second", {{0, 0.1f}, {0.9f, 1.1f}}, 2, -1},
    {"tap, then a press held a second", {{0, 0.1f}, {0.5f, -1}}, 1, 1.5f},
    {"hold 0.9 s, then a press of 0.45 s", {{0, 0.9f}, {1.5f, 1.95f}}, 2, -1},
};

class CheckpointPress : public Hud, public ::testing::WithParamInterface<Presses> {
 protected:
  void TearDown() override {
    Checkpoint::lastPoint = {};
    Hud::TearDown();
  }
};

TEST_P(CheckpointPress, OnlyOnePressHeldASecondRestarts) {
  const Presses& c = GetParam();
  Open(kSimpleRaceScene, 3);
  // The track's checkpoint counts as taken: a return to it spawns a fresh vehicle.
  auto gates = world->FindObjectsOfType<Checkpoint>();
  ASSERT_FALSE(gates.empty());
  Checkpoint::lastPoint = &gates[0]->transform();
  Button* gas = ui().accelerate->GetComponentInChildren<Button>(true);
  ASSERT_NE(gas, nullptr);
  PointerEvent finger;
  finger.pointerId = 7;
  gas->OnPointer(PointerEventType::Down, finger);
  ASSERT_TRUE(Input::Main().GetButton("Accelerate"));

  Handle<Motorcycle_Controller> bike = race().playerBike;
  ASSERT_TRUE(bike);
  int returns = 0;
  float restartedAt = -1;
  const float frame = 1.0f / 60;
  for (int i = 0; i <= 4 * 60 && restartedAt < 0; ++i) {
    const float t = float(i) * frame;
    for (const Press& p : c.presses) {
      if (std::abs(t - p.down) < frame / 2) ui().CheckpointButtonDown();
      if (std::abs(t - p.up) < frame / 2) ui().CheckpointButtonUp();
    }
    Frames(1);
    if (!loads.empty()) {
      restartedAt = t;
    } else if (!bike && race().playerBike) {
      ++returns;  // the old vehicle is gone and a fresh one has registered
      bike = race().playerBike;
    }
  }
  EXPECT_EQ(returns, c.returns) << c.name;
  if (c.restartsAt < 0) {
    EXPECT_LT(restartedAt, 0) << c.name << ": restarted at " << restartedAt << " s";
  } else {
    EXPECT_NEAR(restartedAt, c.restartsAt, 2 * frame) << c.name << ": restarted while held";
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], kSimpleRaceScene);
  }
  if (c.returns > 0) {
    EXPECT_FALSE(Input::Main().GetButton("Accelerate")) << c.name << ": no control stays held";
  }
}

INSTANTIATE_TEST_SUITE_P(Presses, CheckpointPress, ::testing::ValuesIn(kPressTimelines), RowName());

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
