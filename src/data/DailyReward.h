#pragma once

#include <string>

/// One day's gift of the daily reward.
struct DailyReward {
  std::string rewardTilte;  ///< the title shown for the day
  int Coins = 0;
  int Gems = 0;
};
