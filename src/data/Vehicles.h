#pragma once

#include <string>
#include <vector>

/// One garage vehicle: authored prices and stats, and the player's ownership.
class Vehicles {
 public:
  /// One stat bar of the garage.
  struct Attribute {
    std::string name;  ///< the bar's label
    float value = 0;   ///< the bar's fill, 0 to 1
  };

  int fuelTime = 0;          ///< full tank in fuel ticks
  bool freeTrial = false;    ///< a trial ride was granted; never saved
  int levelNumberLimit = 0;  ///< from this level number on the tank empties sooner; 0: never
  int id = 0;                ///< 1-based position in the catalogue
  std::vector<Attribute> attributes;

  bool Unlocked() const { return unlocked; }
  /// Stores the value and writes it to the save file.
  void SetUnlocked(bool value);
  bool Equipped() const { return equipped; }
  /// Stores the value and writes it to the save file.
  void SetEquipped(bool value);

 private:
  bool unlocked = false;
  bool equipped = false;

 public:
  int Coins_To_Buy = 0;  ///< below 1: not for sale with coins
  int Gems_To_Buy = 0;   ///< below 1: not for sale with gems
};
