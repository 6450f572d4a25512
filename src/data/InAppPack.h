#pragma once

#include <string>
#include <vector>

/// One store pack.
struct InAppPack {
  std::string InappTilte;
  int Coins = 0;
  int Gems = 0;
  std::vector<int> Characters;     ///< 1-based positions of the riders it unlocks
  std::vector<int> Vehicles;       ///< 1-based positions of the vehicles it unlocks
  int Price_Diamonds = 0;          ///< price in gems
  float gemsAmountMultiplyer = 1;  ///< gems granted by the free-coins video: Gems times this
};
