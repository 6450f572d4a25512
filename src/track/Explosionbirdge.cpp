/*
 * Drops a bridge plank once, started by the vehicle leaving the trigger or by the "ActivateFall"
 * operation. A short wait in fallobj leads either to an immediate blast or, for bridgenoExplosion,
 * to DealyActive and its further delay. Both branches release the body to gravity and schedule the
 * object's destruction.
 */
#include "track/Explosionbirdge.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "track/TrackVehicle.h"

Explosionbirdge::Explosionbirdge() {
  DefineOperation("ActivateFall", [this] { ActivateFall(); });
}

void Explosionbirdge::Start() {
  body = gameObject()->GetComponent<engine::Rigidbody>();
  for (engine::Collider* c : gameObject()->GetComponents<engine::Collider>()) {
    // The first trigger and the first solid collider found take the two roles; further ones are
    // ignored.
    if (c->isTrigger && !boxCollider) boxCollider = c;
    if (!c->isTrigger && !meshCollider) meshCollider = c;
  }
}

void Explosionbirdge::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject()->layer == kVehicleLayer) ActivateFall();
}

void Explosionbirdge::ActivateFall() {
  // Every collider of the vehicle leaves the box; the plank falls once.
  if (falling) return;
  // Set before the coroutine starts, so further exits during the wait cannot start a second fall.
  falling = true;
  StartCoroutine(fallobj());
  if (boxCollider) boxCollider->SetEnabled(false);
}

void Explosionbirdge::Release() {
  if (!body) return;
  // The plank hangs in place as a kinematic body until it is released here; a plank without a
  // Rigidbody stays put.
  body->isKinematic = false;
  body->useGravity = true;
}

engine::Sequence Explosionbirdge::fallobj() {
  co_await engine::WaitForSeconds{0.14f};
  if (esType == ExplosionType::bridgenoExplosion) {
    StartCoroutine(DealyActive());
    co_return;
  }
  Release();
  engine::World& world = gameObject()->world();
  if (explosionParticle) world.Instantiate(explosionParticle, transform().position(), {});
  auto* source = gameObject()->GetComponent<engine::AudioSource>();
  if (source && explosionSound) source->PlayOneShot(explosionSound);
  if (enableforceToPlayer) {
    if (Motorcycle_Controller* bike = CurrentVehicle()) bike->BridgeHop(0.2f);
  }
  // The deck stays solid for one second after the blast, and the object itself goes after two, so
  // the collider is removed first.
  StartCoroutine(RemoveSolidLater());
  world.Destroy(gameObject(), 2);
  if (boxCollider) boxCollider->SetEnabled(false);
}

engine::Sequence Explosionbirdge::RemoveSolidLater() {
  co_await engine::WaitForSeconds{1};
  if (meshCollider) gameObject()->world().Destroy(meshCollider);
  // Cleared so that nothing uses the destroyed collider through this pointer.
  meshCollider = nullptr;
}

engine::Sequence Explosionbirdge::DealyActive() {
  // This delay adds to the 0.14 s already waited: with `delayCall` 0.5 the plank drops 0.64 s
  // after the exit and is destroyed 3 s after that.
  co_await engine::WaitForSeconds{delayCall};
  Release();
  gameObject()->world().Destroy(gameObject(), 3);
  if (boxCollider) boxCollider->SetEnabled(false);
  // A quiet drop plays the audio source's own clip, not `explosionSound`.
  if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) source->Play();
}
