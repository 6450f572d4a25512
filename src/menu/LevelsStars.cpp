#include "menu/LevelsStars.h"

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "platform/core/GameObject.h"

namespace {

// The best stars of record `index` of a level table; 0 without a catalogue or record.
template <class Table>
int MostStars(Table GameEconomy::*table, int index) {
  if (!EconomyManager::instance || !EconomyManager::instance->Game_Eco) return 0;
  const auto& records = EconomyManager::instance->Game_Eco->*table;
  if (index < 0 || index >= int(records.size())) return 0;
  return records[size_t(index)].Most_Stars();
}

}  // namespace

void LevelsStars::ApplyStars(int levelnum) {
  Show(MostStars(&GameEconomy::level_details, levelnum));
}

void LevelsStars::ApplyStarsChallange(int levelnum) {
  Show(MostStars(&GameEconomy::level_detailsChallange, levelnum));
}

void LevelsStars::ApplyStarsMultiplayer(int levelnum) {
  Show(MostStars(&GameEconomy::level_detailsMultiplayer, levelnum));
}

void LevelsStars::Show(int earned) {
  for (int i = 0; i < int(stars.size()); ++i) {
    if (stars[size_t(i)]) stars[size_t(i)]->SetActive(i < earned);
  }
}
