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

// Whether the HUD offers a way on after a crash (the revive).
bool ReviveOffered() {
  return false;
}

}  // namespace

void RaceWatch::Update() {
  if (outcome_) return;
  GameManager* gm = GameManager::instance;
  Motorcycle_Controller* bike = gm ? gm->playerBike.Get() : nullptr;
  if (BodyTrigger::finish) {
    outcome_ = RaceOutcome::Finished;
    return;
  }
  bool crashed = Motorcycle_Controller::crashed;
  if (crashed && !wasCrashed) {
    ++crashes;
    crashedAt = Time::time();
  }
  wasCrashed = crashed;
  bool ejected = bike && bike->hasEjected;
  if (ejected && !wasEjected) ++bailouts;
  wasEjected = ejected;
  if (crashed && !ReviveOffered() && Time::time() - crashedAt >= kOfferWaitSeconds) {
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
