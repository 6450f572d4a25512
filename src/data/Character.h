#pragma once

#include <string>

/// One rider of the garage: authored name, portrait and prices, and the player's ownership.
class Character {
 public:
  int id = 0;  ///< 1-based position in the catalogue
  std::string Character_Name;
  std::string Characterimage;  ///< name of the portrait picture

  bool Equipped() const { return equipped; }
  /// Stores the value and writes it to the save file.
  void SetEquipped(bool value);
  bool Unlocked() const { return unlocked; }
  /// Stores the value and writes it to the save file.
  void SetUnlocked(bool value);

 private:
  bool equipped = false;
  bool unlocked = false;

 public:
  bool freeTrial = false;  ///< a trial ride was granted; never saved
  int Coins_To_Buy = 0;    ///< below 1: not for sale with coins
  int Gems_To_Buy = 0;     ///< below 1: not for sale with gems
};
