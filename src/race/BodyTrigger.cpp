/*
 * Decides what touching a trigger means: the finish line ends the run, certain tags and one layer
 * are passed over, and anything else is a crash. The outcome goes into two static flags, finish
 * here and Motorcycle_Controller::crash, which all instances share. Once crash is set, further
 * triggers have no effect here. The sounds play through audio sources that Start creates and gives
 * their clips, so Start has to run before they can be heard as set up.
 */
#include "race/BodyTrigger.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/CameraRig.h"
#include "race/GameManager.h"
#include "race/PlayerScript.h"
#include "vehicle/Motorcycle_Controller.h"

using namespace engine;

bool BodyTrigger::finish = false;

namespace {

AudioSource* AddSource(GameObject& owner) {
  auto* s = owner.AddComponent<AudioSource>();
  s->SetPlayOnAwake(false);
  return s;
}

}  // namespace

void BodyTrigger::Awake() {
  coinSource = AddSource(*gameObject());
}

void BodyTrigger::Start() {
  // A static outlives the scene's objects, so a finish from an earlier run has to be cleared.
  finish = false;
  if (auto* mc = gameObject()->GetComponentInParent<Motorcycle_Controller>(); mc && mc->body) {
    PhysicsWorld& physics = PhysicsWorld::Of(gameObject()->world());
    for (Collider* mine : gameObject()->GetComponents<Collider>()) {
      for (Collider* frame : mc->body->gameObject()->GetComponentsInChildren<Collider>(true)) {
        // Only colliders that answer to the body's own Rigidbody are ignored; a part below it with
        // a different one is left as it was.
        if (frame->gameObject()->GetComponentInParent<Rigidbody>() == mc->body) {
          physics.IgnoreCollision(*mine, *frame);
        }
      }
    }
  }
  bonesCrackSource = AddSource(*gameObject());
  hitSource = AddSource(*gameObject());
  coinSource = AddSource(*gameObject());
  woohooSource = AddSource(*gameObject());
  fuelSource = AddSource(*gameObject());
  coinSource->SetVolume(0.2f);
  hitSource->SetClip(hitSound);
  coinSource->SetClip(coinCollectSound);
  fuelSource->SetClip(fuelRefillSounds);
}

void BodyTrigger::OnTriggerEnter(Collider& other) {
  const GameObject& o = *other.gameObject();
  bool crash = Motorcycle_Controller::crash;
  // After a crash the line no longer counts; the call then falls through to the crash check below.
  if (o.tag == "Finish" && !crash) {
    finish = true;
    if (auto* mc = transform().root().gameObject().GetComponent<Motorcycle_Controller>()) {
      if (mc->rearWheel) mc->rearWheel->freezeRotation = true;
      if (mc->playerScript) mc->playerScript->OnFinishLineReached();
    }
    return;
  }
  if (o.tag == "Coin" && !crash) return;
  if (o.tag == "Checkpoint") return;
  if (o.layer == LayerMask::NameToLayer("LevelTriggers")) return;
  if (o.tag == "Fuel") return;
  if (crash) return;
  // Crashing is the default, so a new harmless kind of trigger needs its own return above.
  DeadPlayer();
}

void BodyTrigger::DeadPlayer() {
  // OnTriggerEnter tests this flag, so touching several triggers in a row runs the crash once.
  Motorcycle_Controller::crash = true;
  if (GameManager::instance && GameManager::instance->bikeVirtualCamAnimator) {
    GameManager::instance->bikeVirtualCamAnimator->SetBool("Crash", true);
  }
  if (auto* mc = gameObject()->GetComponentInParent<Motorcycle_Controller>()) {
    // Hangs the object directly under the controller's object, whatever part it was attached to.
    transform().SetParent(&mc->transform());
  }
  if (bonesCrackSource && !bonesCrackSound.empty()) {
    bonesCrackSource->SetClip(
        bonesCrackSound[size_t(Random::Range(0, int(bonesCrackSound.size())))]);
    bonesCrackSource->Play();
  }
  if (hitSource) hitSource->Play();
}

void BodyTrigger::PlayFireSound() {
  // Shares its source with the crash sound, so a clip still playing is left to finish.
  if (!bonesCrackSource || bonesCrackSound.empty() || bonesCrackSource->isPlaying()) return;
  // The first entry doubles as this sound, so reordering the list changes it.
  bonesCrackSource->SetClip(bonesCrackSound[0]);
  bonesCrackSource->Play();
}

void BodyTrigger::PlayCoinSound() {
  if (coinSource && coinCollectSound) coinSource->PlayOneShot(coinCollectSound);
}

void BodyTrigger::PlayRefuelSound() {
  if (fuelSource && fuelRefillSounds) fuelSource->PlayOneShot(fuelRefillSounds);
}

void BodyTrigger::PlayWoohooSound() {
  // An empty list has no entry to pick, so the call does nothing.
  if (!woohooSource || woohooSounds.empty()) return;
  woohooSource->SetClip(woohooSounds[size_t(Random::Range(0, int(woohooSounds.size())))]);
  woohooSource->Play();
}
