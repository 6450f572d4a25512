#include "race/fuelRefill.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "race/BodyTrigger.h"
#include "race/GameManager.h"
#include "race/UIController.h"
#include "vehicle/Motorcycle_Controller.h"

void fuelRefill::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject()->layer != engine::LayerMask::NameToLayer("Motorcycle")) return;
  Motorcycle_Controller* bike =
      GameManager::instance ? GameManager::instance->playerBike.Get() : nullptr;
  // A crashed vehicle leaves the can in place.
  if (!bike || Motorcycle_Controller::crashed) return;
  if (engine::Transform* can = transform().parent()) can->gameObject().SetActive(false);
  if (UIController::instance) UIController::instance->FuelFill();
  if (bike->bodyTrigger) bike->bodyTrigger->PlayRefuelSound();
}
