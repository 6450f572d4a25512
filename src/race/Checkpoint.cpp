/*
 * Turns a gate's trigger contact into the revive point and lets a later revive spawn a vehicle
 * there. A contact has to pass the repeat, layer and crash tests before it overwrites the static
 * state that the gates share: the point, the stunt score and the flip scores. The spawn template
 * is static too and is filled in by Start, and Reset needs both a template and a taken gate.
 */
#include "race/Checkpoint.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "race/GameManager.h"
#include "race/UIController.h"
#include "vehicle/Motorcycle_Controller.h"

Checkpoint::PointHandle::PointHandle(engine::Transform* t)
    : object_(t ? &t->gameObject() : nullptr) {}

engine::Transform* Checkpoint::PointHandle::Get() const {
  engine::GameObject* g = object_.Get();
  return g ? &g->transform() : nullptr;
}

engine::GameObject* Checkpoint::Reset() {
  engine::Transform* point = lastPoint.Get();
  if (!point || !moto) return nullptr;
  return point->gameObject().world().Instantiate(moto, point->position(), {});
}

void Checkpoint::Start() {
  if (!audioSource) audioSource = gameObject()->GetComponent<engine::AudioSource>();
  if (GameManager::instance) {
    motorcyclePrefab = GameManager::instance->playerBikePrefab;
    moto = motorcyclePrefab;
  }
}

void Checkpoint::OnTriggerEnter(engine::Collider& other) {
  // Repeated contacts with the current gate end here, so its sound and score snapshot happen once;
  // an earlier gate can still become the point again.
  if (lastPoint.Get() == &transform()) return;
  int layer = other.gameObject()->layer;
  std::string layerName(engine::LayerMask::LayerToName(layer));
  if (std::find(layersToCheck.begin(), layersToCheck.end(), layerName) == layersToCheck.end()) {
    return;
  }
  if (layerName == "Ragdoll") {
    // Only the rider thrown off by the bail-out flies on to take it.
    Motorcycle_Controller* bike =
        GameManager::instance ? GameManager::instance->playerBike.Get() : nullptr;
    if (!bike || !bike->hasEjected) return;
  } else if (layerName == "Motorcycle" && Motorcycle_Controller::crashed) {
    return;
  }

  lastPoint = &transform();
  if (objectToChangeColor) objectToChangeColor->SetMaterialColor(activatedColor);
  if (objectToAnimate) objectToAnimate->SetEnabled(true);
  if (UIController::instance) UIController::instance->EnableInfo("Checkpoint!");
  if (audioSource) audioSource->Play();

  scoreAtLastPoint = Motorcycle_Controller::score;
  // Without a HUD the flip scores keep the values of the previous snapshot.
  if (UIController::instance) {
    frontScoreAtLastPoint = UIController::instance->frontflipScore;
    backScoreAtLastPoint = UIController::instance->backflipScore;
  }
  if (auto* effect = gameObject()->GetComponentInChildren<engine::ParticleSystem>()) effect->Play();
  // Taking the start line gate clears the flag, so a time-up afterwards offers a restart instead
  // of a revive.
  Motorcycle_Controller::hasEnteredCheckpoint = !isStartLineCheckpoint;
}
