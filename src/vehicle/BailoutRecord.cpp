/*
 * Reads and writes a level's record through one lookup, so both share its bounds check, and
 * formats distances as text.
 */
#include "vehicle/BailoutRecord.h"

#include <cstdio>

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"

namespace {

// Levels count from 1, so level 3 is entry 2. A null result reads as 0 and drops a write.
LevelDetails* Record(int level) {
  EconomyManager* store = EconomyManager::instance;
  if (!store || !store->Game_Eco) return nullptr;
  auto& levels = store->Game_Eco->level_details;
  if (level < 1 || level > int(levels.size())) return nullptr;
  return &levels[size_t(level - 1)];
}

}  // namespace

float BailoutRecord(int level) {
  LevelDetails* r = Record(level);
  return r ? r->BailoutDistance() : 0;
}

void SetBailoutRecord(int level, float metres) {
  if (LevelDetails* r = Record(level)) r->SetBailoutDistance(metres);
}

std::string BailoutText(float metres) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1fm", double(metres));
  return text;
}
