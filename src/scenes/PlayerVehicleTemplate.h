#pragma once

#include <memory>
#include <vector>

#include "platform/core/Prefab.h"
#include "vehicle/RiderModel.h"
#include "vehicle/VehicleModel.h"

/// Every vehicle model and rider of the garage, in catalogue order.
struct VehicleContent {
  std::vector<VehicleModel> vehicles;
  std::vector<RiderModel> riders;
};

/// The player vehicle template: the controller, the player assembly, every vehicle model and
/// every rider (hidden; the player assembly shows the chosen ones). Its origin is the ground
/// point under the vehicle.
engine::Prefab PlayerVehicleTemplate(std::shared_ptr<const VehicleContent> content);

/// The crash ragdoll of a rider: a direct child "mixamorig:Hips" with a descendant
/// "mixamorig:Head", on the "Ragdoll" layer.
engine::Prefab RagdollTemplate(const RiderModel& rider);

/// Solver steps per physics step in a scene with the player vehicle: the chain of light forks and
/// limbs on the heavy frame needs them to hold together.
inline constexpr int kVehicleSubSteps = 4;

/// Height of the frame's origin above the template's origin, metres.
inline constexpr float kFrameHeight = 0.72f;
