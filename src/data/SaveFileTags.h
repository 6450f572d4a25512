#pragma once

/// The element and attribute names of the save file, in one place.
struct SaveFileTags {
  static constexpr const char* xmlConfigVersion = "ConfigVersion";
  static constexpr const char* SoftCurrency = "Coins";
  static constexpr const char* HardCurrency = "Gems";
  static constexpr const char* UserStatsRoot = "UserStats";
  static constexpr const char* Exp = "Exp";
  static constexpr const char* Level = "Level";
  static constexpr const char* Stars = "Stars";
  static constexpr const char* CurrentCharacter = "CurrentCharacter";
  static constexpr const char* CurrentVehicle = "CurrentVehicle";
  static constexpr const char* CharactersRoot = "Characters";
  static constexpr const char* Character = "Character";
  static constexpr const char* VehiclesRoot = "Vehicles";
  static constexpr const char* Vehicle = "Vehicle";
  static constexpr const char* LevelsRoot = "Levels";
  static constexpr const char* LevelsRootChallange = "LevelsChallange";
  static constexpr const char* LevelsRootMultiplayer = "LevelsMultiplayer";
  static constexpr const char* value = "value";
  static constexpr const char* id = "id";
  static constexpr const char* unlocked = "unlocked";
  static constexpr const char* equipped = "equipped";
  static constexpr const char* completed = "completed";
  static constexpr const char* highScore = "highScore";
  static constexpr const char* mostStars = "mostStars";
  static constexpr const char* bestTime = "bestTime";
  static constexpr const char* bailOutDistance = "bailOutDistance";
};
