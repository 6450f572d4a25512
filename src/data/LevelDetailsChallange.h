#pragma once

#include "data/LevelProgress.h"
#include "data/SaveFileTags.h"

/// One level of mode Challange: a time limit and required flips.
struct LevelDetailsChallange : LevelProgress {
  LevelDetailsChallange() : LevelProgress(SaveFileTags::LevelsRootChallange) {}

  int Reward_coins = 200;         ///< coins for a three-star finish
  int requiredStunts = 0;         ///< flip count shown on the HUD
  int requiredStuntsFront = 0;    ///< front-flip stunt points needed at the finish (200 a flip)
  int requiredStuntsBack = 0;     ///< back-flip stunt points needed at the finish (200 a flip)
  int TimeOffsetMultiplier = 15;  ///< scales the level's time limit
};
