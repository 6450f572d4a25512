#include "race/TutorialLevel.h"

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "race/GameManager.h"

bool IsTutorialRace(const GameManager& race) {
  if (race.levelModes != LevelType::Simple || !EconomyManager::instance) return false;
  const GameEconomy* eco = EconomyManager::instance->Game_Eco;
  if (!eco || race.currentLevel < 1 || race.currentLevel > int(eco->level_details.size())) {
    return false;
  }
  return eco->level_details[size_t(race.currentLevel - 1)].isTutorial;
}
