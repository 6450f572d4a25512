#include "rewards/HousePromotions.h"

#include "data/GameEconomy.h"

std::vector<std::string> HousePromotions(const GameEconomy& catalogue) {
  std::vector<std::string> texts;
  for (const Vehicles& v : catalogue.vehicles) {
    if (v.Coins_To_Buy > 0) {
      texts.push_back("Vehicle " + std::to_string(v.id) + " - " + std::to_string(v.Coins_To_Buy) +
                      " coins");
    }
  }
  for (const Character& c : catalogue.characters) {
    if (c.Coins_To_Buy > 0) {
      texts.push_back("Ride as " + c.Character_Name + " - " + std::to_string(c.Coins_To_Buy) +
                      " coins");
    }
  }
  return texts;
}
