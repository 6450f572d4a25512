#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/PortraitArt.h"
#include "platform/render/VehicleArt.h"

namespace engine {

/// A house ad's product: one of the game's own items on sale, with its picture drawn by code.
struct HousePromotion {
  std::string name;  ///< "Dune Dart", "Lena"
  int coins = 0;     ///< its price in coins; 0: no price shown
  /// The vehicle side-on, facing +x, metres (y up), when the item is a vehicle.
  std::vector<ArtPart> vehicle;
  /// The rider's portrait, when the item is a rider.
  std::optional<RiderLook> rider;

  /// The promotion on one line: "Dune Dart - 2000 coins".
  std::string Text() const {
    return coins > 0 ? name + " - " + std::to_string(coins) + " coins" : name;
  }
};

}  // namespace engine
