#pragma once

#include <vector>

#include "platform/render/PortraitArt.h"
#include "platform/render/VehicleArt.h"
#include "vehicle/RiderModel.h"
#include "vehicle/VehicleModel.h"

// The garage's and the ads' pictures of a vehicle and a rider, drawn from the same models the
// race draws.

/// A vehicle model drawn as the race draws it, standing at rest: wheels, engine and exhaust,
/// the frame's pieces, the handlebar and the forks.
std::vector<engine::ArtPart> VehicleModelArt(const VehicleModel& model);

/// A rider's portrait look from the rider's colours.
engine::RiderLook RiderModelLook(const RiderModel& rider);
