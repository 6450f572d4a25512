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
  // A restart or the way to the menu tore the race down before it ended.
  if (raceSeen_ && (!race_ || race_.Get() != gm)) {
    outcome_ = RaceOutcome::Failed;
    return;
  }
  if (!gm) return;
  race_ = gm;
  raceSeen_ = true;
  outcome_ = Decide(*gm);
  See(*gm);
}

std::optional<RaceOutcome> RaceWatch::Decide(GameManager& gm) {
  UIController* ui = UIController::instance;
  Motorcycle_Controller* bike = gm.playerBike.Get();
  // The result sequence freezes the world as the result screen opens.
  if (gm.ended && (Time::timeScale() == 0 || (ui && Shown(ui->levelCompletePanel))))
    return RaceOutcome::Finished;
  if (ui && (Shown(ui->inGameUI_RestartLevelButton) || Shown(ui->failedStuntPanelOnComplete)))
    return RaceOutcome::Failed;
  // The finish and crash flags are the last race's until this race's vehicle is in place.
  if (!bike) return std::nullopt;
  double now = Time::time();
  if (BodyTrigger::finish && !finishAt) finishAt = now;
  bool crashed = Motorcycle_Controller::crashed;
  if (crashed && !wasCrashed) {
    ++crashes;
    crashedAt = now;
  }
  wasCrashed = crashed;
  bool ejected = bike->hasEjected;
  if (ejected && !wasEjected) ++bailouts;
  wasEjected = ejected;
  // A finish that completes nothing (a challenge short of flips), or a crash that offers
  // nothing, ends the race once the offer would have come.
  bool offered = ui && Shown(ui->goToCheckpoint_RewardedVideoPanel);
  if ((finishAt && !gm.ended && now - *finishAt >= kOfferWaitSeconds) ||
      (crashed && !offered && now - crashedAt >= kOfferWaitSeconds)) {
    return RaceOutcome::Failed;
  }
  return std::nullopt;
}

void RaceWatch::See(GameManager& gm) {
  RaceReport& r = seen_;
  r.revivals = GameManager::NumberOfRevivals;
  r.stuntScore = Motorcycle_Controller::score;
  if (UIController* ui = UIController::instance) {
    r.frontflipScore = ui->frontflipScore;
    r.backflipScore = ui->backflipScore;
  }
  if (EconomyManager::instance && EconomyManager::instance->Game_Eco) {
    r.coinBalance = EconomyManager::instance->Game_Eco->userstats.User_Coins();
  }
  r.level = gm.currentLevel;
  r.vehicle = gm.currentVehicle;
  r.character = gm.currentCharacter;
  r.gameplayTimer = gm.gameplayTimer;
  r.stars = gm.rewardedStars;
  r.timeCompleteCoins = gm.timeCompleteCoins;
  r.rewardedCoins = gm.rewardedCoins;
  r.coinsCollected = gm.gameplayCoinsCollected;
  r.trackDistance = gm.trackDistance;
  Motorcycle_Controller* bike = gm.playerBike.Get();
  TrackGenerator* track = gm.trackGenerator;
  if (bike && bike->body && track && track->currentEndSegment &&
      track->currentEndSegment->segmentEndPoint && gm.trackDistance > 0) {
    Vec2 end = track->currentEndSegment->segmentEndPoint->position().xy();
    float left = Vec2::Distance(bike->body->position(), end);
    r.progress = Clamp01(1 - left / gm.trackDistance);
  }
}

RaceReport RaceWatch::Report() const {
  RaceReport report = seen_;
  report.finished = outcome_ == RaceOutcome::Finished;
  report.crashes = crashes;
  report.bailouts = bailouts;
  return report;
}
