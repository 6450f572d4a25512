#include "track/afterBurner.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "track/TrackVehicle.h"

void afterBurner::Start() {
  flame = gameObject()->GetComponent<engine::ParticleSystem>();
}

void afterBurner::Update() {
  if (!flame) return;
  Motorcycle_Controller* bike = CurrentVehicle();
  if (bike && bike->accelerate) {
    if (!flame->isPlaying()) flame->Play();
  } else if (flame->isPlaying()) {
    flame->Stop();
  }
}
