#pragma once

#include "data/LevelProgress.h"
#include "data/SaveFileTags.h"

/// One level of mode Multiplayer.
struct LevelDetailsMultiplayer : LevelProgress {
  LevelDetailsMultiplayer() : LevelProgress(SaveFileTags::LevelsRootMultiplayer) {}

  int Reward_coins = 200;   ///< coins for a three-star finish
  bool isTutorial = false;  ///< no race timer, tutorial panels
};
