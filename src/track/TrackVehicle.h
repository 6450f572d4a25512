#pragma once

#include "race/GameManager.h"
#include "vehicle/Motorcycle_Controller.h"

/// The layer number boost pads and collapsing bridges react to: the vehicle's colliders.
inline constexpr int kVehicleLayer = 8;

/// The race controller's current vehicle, or null (none registered yet, or it was replaced).
inline Motorcycle_Controller* CurrentVehicle() {
  return GameManager::instance ? GameManager::instance->playerBike.Get() : nullptr;
}
