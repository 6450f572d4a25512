#include "app/RaceWatch.h"

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "race/BodyTrigger.h"
#include "race/GameManager.h"
#include "race/UIController.h"
#include "track/TrackGenerator.h"
#include "track/TrackSegment.h"
#include "vehicle/Motorcycle_Controller.h"

using namespace engine;

namespace {

bool Shown(const GameObject* o) {
  return o && o->activeInHierarchy();
}

}  // namespace

void RaceWatch::Update() {
  if (outcome_) return;
  GameManager* gm = GameManager::instance;
  UIController* ui = UIController::instance;
  Motorcycle_Controller* bike = gm ? gm->playerBike.Get() : nullptr;
  // The result sequence freezes the world as the result screen opens.
  if (gm && gm->ended && (Time::timeScale() == 0 || (ui && Shown(ui->levelCompletePanel)))) {
    outcome_ = RaceOutcome::Finished;
    return;
  }
  if (ui && (Shown(ui->inGameUI_RestartLevelButton) || Shown(ui->failedStuntPanelOnComplete))) {
    outcome_ = RaceOutcome::Failed;
    return;
  }
  // The finish and crash flags are the last race's until this race's vehicle is in place.
  if (!bike) return;
  double now = Time::time();
  if (BodyTrigger::finish && !finishAt) finishAt = now;
  bool crashed = Motorcycle_Controller::crashed;
  if (crashed && !wasCrashed) {
    ++crashes;
    crashedAt = now;
  }
  wasCrashed = crashed;
  bool ejected = bike && bike->hasEjected;
  if (ejected && !wasEjected) ++bailouts;
  wasEjected = ejected;
  // A finish that completes nothing (a challenge short of flips), or a crash that offers
  // nothing, ends the race once the offer would have come.
  bool offered = ui && Shown(ui->goToCheckpoint_RewardedVideoPanel);
  if ((finishAt && !(gm && gm->ended) && now - *finishAt >= kOfferWaitSeconds) ||
      (crashed && !offered && now - crashedAt >= kOfferWaitSeconds)) {
    outcome_ = RaceOutcome::Failed;
  }
}

void RaceWatch::Fill(RaceReport& report) const {
  report.finished = outcome_ == RaceOutcome::Finished;
  report.crashes = crashes;
  report.bailouts = bailouts;
  report.revivals = GameManager::NumberOfRevivals;
  report.stuntScore = Motorcycle_Controller::score;
  if (UIController* ui = UIController::instance) {
    report.frontflipScore = ui->frontflipScore;
    report.backflipScore = ui->backflipScore;
  }
  if (EconomyManager::instance && EconomyManager::instance->Game_Eco) {
    report.coinBalance = EconomyManager::instance->Game_Eco->userstats.User_Coins();
  }
  GameManager* gm = GameManager::instance;
  if (!gm) return;
  report.level = gm->currentLevel;
  report.vehicle = gm->currentVehicle;
  report.character = gm->currentCharacter;
  report.gameplayTimer = gm->gameplayTimer;
  report.stars = gm->rewardedStars;
  report.timeCompleteCoins = gm->timeCompleteCoins;
  report.rewardedCoins = gm->rewardedCoins;
  report.coinsCollected = gm->gameplayCoinsCollected;
  report.trackDistance = gm->trackDistance;
  Motorcycle_Controller* bike = gm->playerBike.Get();
  TrackGenerator* track = gm->trackGenerator;
  if (bike && bike->body && track && track->currentEndSegment &&
      track->currentEndSegment->segmentEndPoint && gm->trackDistance > 0) {
    Vec2 end = track->currentEndSegment->segmentEndPoint->position().xy();
    float left = Vec2::Distance(bike->body->position(), end);
    report.progress = Clamp01(1 - left / gm->trackDistance);
  }
}
