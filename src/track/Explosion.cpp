/*
 * Sets off a blast either on contact or through the "Explode" operation. Both paths show the
 * effects and play the sound at once, then start a coroutine that pushes nearby bodies two frame
 * ends later. Only the contact path asks the vehicle's body trigger for a crash and disables this
 * object's colliders.
 */
#include "track/Explosion.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "race/BodyTrigger.h"
#include "vehicle/Motorcycle_Controller.h"

namespace {
bool IsVehicleOrRagdoll(int layer) {
  return layer == engine::LayerMask::NameToLayer("Motorcycle") ||
         layer == engine::LayerMask::NameToLayer("Ragdoll");
}
}  // namespace

Explosion::Explosion() {
  DefineOperation("Explode", [this] { Explode(); });
}

void Explosion::Effects() {
  engine::World& world = gameObject()->world();
  engine::Transform& at = particlePosition ? *particlePosition : transform();
  if (explosionParticle) world.Instantiate(explosionParticle, at.position(), at.eulerAngles());
  if (startFire && !fireParticles.empty()) {
    // The index stays valid because Range leaves out its upper bound: three effects give 0, 1 or
    // 2.
    const engine::Prefab& fire =
        fireParticles[size_t(engine::Random::Range(0, int(fireParticles.size())))];
    world.Instantiate(fire, at.position(), at.eulerAngles(), &transform());
  }
}

void Explosion::OnTriggerEnter(engine::Collider& other) {
  if (!IsVehicleOrRagdoll(other.gameObject()->layer)) return;
  // Several colliders can arrive in one step; the first one sets it off.
  auto* own = gameObject()->GetComponent<engine::Collider>();
  // Disabled colliders double as the "already exploded" mark: the loop further down sets it, and
  // later callbacks from the same step stop here.
  if (own && !own->enabled()) return;
  Effects();
  auto* source = gameObject()->GetComponent<engine::AudioSource>();
  if (source && explosionSound) source->PlayOneShot(explosionSound);
  // The ragdoll hangs under its vehicle, so the root finds the vehicle either way.
  auto* bike = other.transform().root().gameObject().GetComponent<Motorcycle_Controller>();
  if (bike && bike->bodyTrigger) bike->bodyTrigger->DeadPlayer();
  for (auto* collider : gameObject()->GetComponents<engine::Collider>())
    collider->SetEnabled(false);
  StartCoroutine(ActiveExplosion());
}

// Leaves the colliders enabled and requests no crash, so it does not set the mark that
// OnTriggerEnter checks.
void Explosion::Explode() {
  Effects();
  if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) {
    source->SetVolume(1);
    // Full volume and no clip reset a source that may have been used for something else before the
    // one-shot plays.
    source->SetClip(nullptr);
    if (explosionSound) source->PlayOneShot(explosionSound);
  }
  StartCoroutine(ActiveExplosion());
}

engine::Sequence Explosion::ActiveExplosion() {
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForEndOfFrame{};
  // The centre and the overlap are taken after the waits, so the blast acts on where things are
  // now, not where they were at contact.
  engine::Vec2 centre = transform().position().xy();
  auto& physics = engine::PhysicsWorld::Of(gameObject()->world());
  for (engine::Collider* collider : physics.OverlapCircle(centre, radius)) {
    engine::Rigidbody* body = collider->attachedRigidbody();
    if (!body) continue;
    float force = power;
    if (IsVehicleOrRagdoll(collider->gameObject()->layer)) {
      // With the default power of 10, the vehicle and ragdoll get 300 and other bodies 10.
      force = power * 30;
    } else {
      // Loose bodies leave their parent so that its movement no longer carries them along.
      body->transform().SetParent(nullptr);
    }
    // Forces do not move a kinematic body, so this has to come before the push.
    body->isKinematic = false;
    body->AddExplosionForce(force, centre, radius, 3, engine::ForceMode::Force);
  }
}
