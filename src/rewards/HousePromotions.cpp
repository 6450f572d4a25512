#include "rewards/HousePromotions.h"

#include "data/GameEconomy.h"

std::vector<engine::HousePromotion> HousePromotions(const GameEconomy& catalogue,
                                                    const std::vector<VehicleModel>& vehicles,
                                                    const std::vector<RiderModel>& riders) {
  std::vector<engine::HousePromotion> promotions;
  for (size_t i = 0; i < catalogue.vehicles.size() && i < vehicles.size(); ++i) {
    const int price = catalogue.vehicles[i].Coins_To_Buy;
    if (price > 0)
      promotions.push_back({vehicles[i].name, price, VehicleModelArt(vehicles[i]), {}});
  }
  for (size_t i = 0; i < catalogue.characters.size() && i < riders.size(); ++i) {
    const Character& c = catalogue.characters[i];
    if (c.Coins_To_Buy > 0) {
      promotions.push_back({c.Character_Name, c.Coins_To_Buy, {}, RiderModelLook(riders[i])});
    }
  }
  return promotions;
}
