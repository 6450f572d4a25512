#pragma once

#include <vector>

#include "platform/services/HousePromotion.h"
#include "vehicle/RiderModel.h"
#include "vehicle/VehicleModel.h"

struct GameEconomy;

/// Our house ads: one for each garage vehicle and rider on sale for coins, in catalogue order,
/// with the item's name and its picture from its model (`vehicles` and `riders` in catalogue
/// order; an item without a model is not promoted).
std::vector<engine::HousePromotion> HousePromotions(const GameEconomy& catalogue,
                                                    const std::vector<VehicleModel>& vehicles,
                                                    const std::vector<RiderModel>& riders);

/// A vehicle model drawn as the race draws it, standing at rest: wheels, engine and exhaust,
/// the frame's pieces, the handlebar and the forks.
std::vector<engine::ArtPart> VehicleModelArt(const VehicleModel& model);

/// A rider's portrait look from the rider's colours.
engine::RiderLook RiderModelLook(const RiderModel& rider);
