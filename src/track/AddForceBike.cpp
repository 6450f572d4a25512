#include "track/AddForceBike.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "track/TrackVehicle.h"

AddForceBike::AddForceBike() {
  DefineOperation("ForceUP", [this](const engine::Value& v) { ForceUP(engine::ValueAsFloat(v)); });
  DefineOperation("Freezrotation",
                  [this](const engine::Value& v) { Freezrotation(engine::ValueAsInt(v) != 0); });
  DefineOperation("Speeddec", [this] { Speeddec(); });
  DefineOperation("PlayAudio", [this] { PlayAudio(); });
  DefineOperation("StopAudio", [this] { StopAudio(); });
}

void AddForceBike::ForceUP(float boost) {
  if (Motorcycle_Controller* bike = CurrentVehicle()) bike->ForceupandForward(boost, {0, 1, 0});
}

void AddForceBike::Freezrotation(bool frez) {
  if (Motorcycle_Controller* bike = CurrentVehicle()) bike->rotationFreez(frez);
}

void AddForceBike::Speeddec() {
  if (Motorcycle_Controller* bike = CurrentVehicle()) bike->SpeedDecerese();
}

void AddForceBike::PlayAudio() {
  auto* source = gameObject()->GetComponent<engine::AudioSource>();
  if (source && !source->isPlaying()) source->Play();
}

void AddForceBike::StopAudio() {
  auto* source = gameObject()->GetComponent<engine::AudioSource>();
  if (source && source->isPlaying()) source->Stop();
}

void AddForceBike::OnTriggerEnter(engine::Collider& other) {
  // Fire pads go by the "Player" tag on a trigger, while Force pads below go by the vehicle layer
  // on a solid contact.
  if (todo != TriggerType::fireActive || other.gameObject()->tag != "Player") return;
  if (Motorcycle_Controller* bike = CurrentVehicle()) bike->ActiveFireParticles();
}

void AddForceBike::OnCollisionStay(const engine::Collision& collision) {
  if (todo != TriggerType::Force || collision.gameObject()->layer != kVehicleLayer) return;
  // The boost is requested again for every contact reported while the vehicle stays on the pad,
  // not just once on touching it.
  if (Motorcycle_Controller* bike = CurrentVehicle()) bike->SpeedBoost(boostspeed);
}

void AddForceBike::OnDisable() {
  // Switching the component off also switches off the contact surface it reacts through.
  if (auto* collider = gameObject()->GetComponent<engine::Collider>()) collider->SetEnabled(false);
}
