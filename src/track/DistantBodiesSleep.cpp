#include "track/DistantBodiesSleep.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "track/TrackVehicle.h"

void DistantBodiesSleep::Start() {
  for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) {
    bodies_.emplace_back(body);
  }
}

void DistantBodiesSleep::FixedUpdate() {
  Motorcycle_Controller* vehicle = CurrentVehicle();
  // Before the vehicle arrives, or once it is gone, everything stays as it was: awake.
  engine::Rigidbody* frame = vehicle ? vehicle->body : nullptr;
  float x = frame ? frame->transform().position().x : 0;  // a script's move shows at once
  for (auto& handle : bodies_) {
    engine::Rigidbody* body = handle.Get();
    if (!body) continue;
    body->sleepingAllowed = frame && std::fabs(body->position().x - x) > kReach;
  }
}
