/*
 * Compares the height of the vehicle's body with its last grounded height in each physics step and
 * requests a crash once it is too far below.
 */
#include "race/FellOffTrack.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "race/BodyTrigger.h"
#include "vehicle/Motorcycle_Controller.h"

void FellOffTrack::Start() {
  vehicle_ = gameObject()->GetComponent<Motorcycle_Controller>();
  if (vehicle_ && vehicle_->body) groundHeight_ = vehicle_->body->position().y;
}

void FellOffTrack::FixedUpdate() {
  Motorcycle_Controller* mc = vehicle_;
  if (!mc || !mc->body || Motorcycle_Controller::crash) return;
  float height = mc->body->position().y;
  if (mc->onGround) groundHeight_ = height;
  // With the last contact at height 12, the crash comes at -18 or lower.
  if (height > groundHeight_ - kFallDepth) return;
  if (mc->bodyTrigger) {
    mc->bodyTrigger->DeadPlayer();
  } else {
    Motorcycle_Controller::crash = true;
  }
}
