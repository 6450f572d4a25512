#pragma once

#include <vector>

#include "platform/services/HousePromotion.h"
#include "vehicle/ModelArt.h"
#include "vehicle/RiderModel.h"
#include "vehicle/VehicleModel.h"

struct GameEconomy;

/// Our house ads: one for each garage vehicle and rider on sale for coins, in catalogue order,
/// with the item's name and its picture from its model (`vehicles` and `riders` in catalogue
/// order; an item without a model is not promoted).
std::vector<engine::HousePromotion> HousePromotions(const GameEconomy& catalogue,
                                                    const std::vector<VehicleModel>& vehicles,
                                                    const std::vector<RiderModel>& riders);
