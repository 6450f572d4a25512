#include "vehicle/Motorcycle_Controller.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "race/BodyTrigger.h"

void Motorcycle_Controller::SpeedBoost(float boost) {
  if (!body) return;
  body->AddForce(body->transform().right().xy() * (boost * engine::Time::fixedDeltaTime()),
                 engine::ForceMode::Impulse);
}

void Motorcycle_Controller::ForceupandForward(float force, engine::Vec3 direction) {
  if (!body) return;
  body->AddForce(direction.xy() * (force * engine::Time::fixedDeltaTime()),
                 engine::ForceMode::Impulse);
}

void Motorcycle_Controller::SpeedDecerese() {
  if (!body) return;
  body->SetVelocity(body->velocity() * (1 - engine::Clamp01(3 * engine::Time::fixedDeltaTime())));
}

void Motorcycle_Controller::rotationFreez(bool freez) {
  freezrotation = freez;
  if (body) body->freezeRotation = freez;
}

void Motorcycle_Controller::ActiveFireParticles() {
  if (bodyTrigger) bodyTrigger->PlayFireSound();
  if (!fireParticles) return;
  fireParticles->gameObject()->SetActive(true);
  if (!fireParticles->isPlaying()) fireParticles->Play();
}

void Motorcycle_Controller::BridgeHop(float direction) {
  if (!body || body->velocity().Length() >= 10) return;
  body->AddForce({10 * direction, 15}, engine::ForceMode::Impulse);
}
