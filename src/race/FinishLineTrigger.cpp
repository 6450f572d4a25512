/*
 * Reacts to each entering collider tagged "Player": it may reveal one random object, then hides
 * the in-game panel and sets the vehicle's after-finish flags as configured. With neither option
 * configured the panel stays.
 */
#include "race/FinishLineTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "race/GameManager.h"
#include "race/UIController.h"
#include "vehicle/Motorcycle_Controller.h"

void FinishLineTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject()->tag != "Player") return;
  if (!objectsToEnable.empty()) {
    // The upper bound is exclusive, so this draws 0 or 1 and passes half the time.
    bool show = !enableObjectRandom || engine::Random::Range(0, 2) == 1;
    if (show) {
      int pick = engine::Random::Range(0, int(objectsToEnable.size()));
      if (engine::GameObject* shown = objectsToEnable[size_t(pick)].Get()) shown->SetActive(true);
    }
  }
  Motorcycle_Controller* bike =
      GameManager::instance ? GameManager::instance->playerBike.Get() : nullptr;
  auto hidePanel = [] {
    if (UIController::instance && UIController::instance->inGameUIPanel) {
      UIController::instance->inGameUIPanel->SetActive(false);
    }
  };
  if (applyAutoAccel) {
    hidePanel();
    if (bike) bike->acceleratingAfterFinish = true;
  }
  if (applyAutoBrake) {
    hidePanel();
    if (bike) bike->brakingAfterFinish = true;
  }
}
