#include "app/Campaign.h"

#include "app/CommandLine.h"
#include "app/PlayRunner.h"
#include "app/RaceSeries.h"
#include "app/RaceWatch.h"
#include "data/SettingsKeys.h"
#include "menu/MainMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Settings.h"
#include "platform/ui/Button.h"
#include "race/UIController.h"
#include "scenes/RaceScene.h"

using namespace engine;

namespace {

constexpr int kModes = 3;

}  // namespace

Campaign::Campaign(World& world, RaceSeries& series) : world_(world), series_(series) {
  world.AddFrameHook(FramePhase::PollInput, [this] { Frame(); });
}

void Campaign::Start(int mode, int level) {
  Log::Line("campaign: mode " + std::to_string(mode) + " level " + std::to_string(level));
  MainMenuController::modeType = mode;
  Settings::Set(SettingsKeys::CurrentLevel, level);
  world_.scenes().LoadScene(mode == 0 ? kSimpleRaceScene : kChallengeRaceScene);
  acted_ = true;
}

void Campaign::Frame() {
  if (!begun_) {
    begun_ = true;
    Start(0, 1);
    return;
  }
  if (series_.started() != racesSeen_) {
    // A race began: the campaign's, or the game's own (the next level, a bonus, a restart).
    racesSeen_ = series_.started();
    bool same = series_.currentMode() == mode_ && series_.currentLevel() == level_ &&
                series_.currentBonus() == bonus_;
    tries_ = same ? tries_ + 1 : 1;
    mode_ = series_.currentMode();
    level_ = series_.currentLevel();
    bonus_ = series_.currentBonus();
    raceStart_ = Time::time();
    raceStartUnscaled_ = Time::unscaledTime();
    acted_ = waitingForNext_ = false;
  }
  const RaceWatch* watch = series_.current();
  if (!watch || acted_) return;
  if (waitingForNext_) {
    if (PressNext()) {
      acted_ = true;
    } else if (Time::unscaledTime() - endedAt_ > kResultWaitSeconds) {
      Log::Line("campaign: the result screen's next level never opened");
      Start(mode_, levelAfterBonus_);
    }
    return;
  }
  bool overTime = Time::time() - raceStart_ > kRaceLimitSeconds ||
                  Time::unscaledTime() - raceStartUnscaled_ > kRaceLimitSeconds * 1.2;
  if (watch->outcome() || overTime) RaceEnded(watch->outcome() == RaceOutcome::Finished);
}

CampaignMove NextCampaignMove(int mode, int level, bool bonus, bool finished, int tries,
                              int levelAfterBonus) {
  auto after = [](int m, int l) {
    return l < kLevelsPerMode ? CampaignMove{CampaignMove::Start, m, l + 1}
                              : CampaignMove{CampaignMove::Start, (m + 1) % kModes, 1};
  };
  if (!finished && tries < 2) return {CampaignMove::Restart, mode, level};
  // After a bonus level, the mode's next level, as the result screen leads on to.
  if (bonus) return {CampaignMove::Start, mode, levelAfterBonus};
  if (finished && level < kLevelsPerMode) return {CampaignMove::PressNext, mode, level + 1};
  return after(mode, level);
}

void Campaign::RaceEnded(bool finished) {
  CampaignMove move = NextCampaignMove(mode_, level_, bonus_, finished, tries_, levelAfterBonus_);
  switch (move.kind) {
    case CampaignMove::PressNext:
      // The game itself goes on, to the next level or a bonus.
      levelAfterBonus_ = move.level;
      waitingForNext_ = true;
      endedAt_ = Time::unscaledTime();
      break;
    case CampaignMove::Restart:
      Log::Line("campaign: trying the race again");
      if (UIController* ui = UIController::instance) {
        ui->RestartButton();
        acted_ = true;
      } else {
        Start(move.mode, move.level);
      }
      break;
    case CampaignMove::Start:
      if (!finished) Log::Line("campaign: skipping the race");
      Start(move.mode, move.level);
      break;
  }
}

bool Campaign::PressNext() {
  UIController* ui = UIController::instance;
  // The result screen holds its buttons back until the stars have shown.
  if (!ui || (ui->buttonsBlock && ui->buttonsBlock->activeInHierarchy())) return false;
  for (const ShownButton& shown : ShownButtons(world_)) {
    if (shown.button->handler == "LoadNextLevelButton" && shown.interactable) {
      PressButton(shown);
      return true;
    }
  }
  return false;
}
