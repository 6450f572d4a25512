#pragma once

#include <vector>

#include "data/Character.h"
#include "data/DailyReward.h"
#include "data/InAppPack.h"
#include "data/LevelDetails.h"
#include "data/LevelDetailsChallange.h"
#include "data/LevelDetailsMultiplayer.h"
#include "data/UserStats.h"
#include "data/Vehicles.h"

/// The game catalogue: everything the designers author, carrying the player's progress.
/// One instance lives for the whole run.
struct GameEconomy {
  std::vector<Vehicles> vehicles;     ///< garage order
  std::vector<Character> characters;  ///< garage order
  UserStats userstats;
  std::vector<DailyReward> daily_Rewards;
  std::vector<InAppPack> storeItems;
  std::vector<LevelDetails> level_details;
  std::vector<LevelDetailsChallange> level_detailsChallange;
  std::vector<LevelDetailsMultiplayer> level_detailsMultiplayer;
};
