/*
 * Lets a coin be collected once and animates its exit. A contact is filtered by the coin's own
 * collider, the player's vehicle and the layer; a valid one switches the collider off, starts the
 * animation, raises the race's coin count and schedules the object's removal. The count is paid
 * out when the level completes.
 */
#include "race/CoinScript.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "race/BodyTrigger.h"
#include "race/GameManager.h"
#include "vehicle/Motorcycle_Controller.h"

void CoinScript::Start() {
  coinCollider = gameObject()->GetComponent<engine::Collider>();
  coinChild = transform().Find("coin");
}

void CoinScript::OnTriggerEnter(engine::Collider& other) {
  // Several colliders of the vehicle can enter in one step: the first one takes the coin.
  if (coinCollider && !coinCollider->enabled()) return;
  Motorcycle_Controller* bike =
      GameManager::instance ? GameManager::instance->playerBike.Get() : nullptr;
  // Past this line GameManager::instance is known to be set, which the coin count below relies on.
  if (!bike) return;
  int layer = other.gameObject()->layer;
  bool byVehicle = layer == engine::LayerMask::NameToLayer("Motorcycle");
  bool byRagdoll = bike->hasEjected && layer == engine::LayerMask::NameToLayer("Ragdoll");
  if (!byVehicle && !byRagdoll) return;
  // A crash without a bail-out collects nothing; the flying ragdoll of a bail-out does.
  if (Motorcycle_Controller::crashed && !bike->hasEjected) return;

  if (coinCollider) coinCollider->SetEnabled(false);
  StartCoroutine(Collected());
  GameManager::instance->gameplayCoinsCollected += 1;
  if (bike->bodyTrigger) bike->bodyTrigger->PlayCoinSound();
  // One second outlasts the longest part of the animation, the 0.9 s of shrinking, so the coin
  // isn't removed midway.
  gameObject()->world().Destroy(gameObject(), 1);
}

engine::Sequence CoinScript::Collected() {
  engine::Transform& coin = transform();
  engine::Vec3 startEuler = coin.localEulerAngles();
  engine::Vec3 endEuler = startEuler + engine::Vec3{0, -360, 0};
  engine::Vec3 startScale = coin.localScale();
  engine::Vec3 startRise = coinChild ? coinChild->localPosition() : engine::Vec3{};
  engine::Vec3 endRise =
      coinChild ? startRise + coinChild->TransformDirection({0, 1, 0}) * kRise : startRise;
  float elapsed = 0;
  while (true) {
    auto at = [&](float seconds) { return engine::Clamp01(elapsed / seconds); };
    coin.SetLocalEulerAngles(startEuler + (endEuler - startEuler) * at(kSpinSeconds));
    // Each part is clamped at its own end: 0.45 s in, the shrink is half done and the scale is 1 -
    // 0.7 x 0.5 = 0.65.
    coin.SetLocalScale(startScale * engine::Lerp(1, kShrunkScale, at(kShrinkSeconds)));
    if (coinChild)
      coinChild->SetLocalPosition(startRise + (endRise - startRise) * at(kRiseSeconds));
    // Tested after the pose is set, so the last pass lands exactly on the end values.
    if (elapsed >= std::max({kSpinSeconds, kRiseSeconds, kShrinkSeconds})) co_return;
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime();
  }
}
