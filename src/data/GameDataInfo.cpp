#include "data/GameDataInfo.h"

#include <variant>

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "data/SettingsKeys.h"
#include "platform/device/PathText.h"
#include "platform/device/Paths.h"
#include "platform/device/Settings.h"

nlohmann::ordered_json GameDataInfo(const EconomyManager& store) {
  using engine::Settings;
  const UserStats& stats = store.Game_Eco->userstats;
  // A plain object: the store's keys come sorted, and an ordered object finds each key by a
  // linear search, which made a large store's printout take seconds.
  nlohmann::json settings = nlohmann::json::object();
  for (const auto& [key, value] : Settings::Entries()) {
    std::visit([&](const auto& v) { settings[key] = v; }, value);
  }
  return {
      // A folder's name need not be UTF-8, as JSON text must be: the paths are escaped.
      {"persistentDataDir", engine::PathText(engine::Paths::PersistentDataPath())},
      {"contentDir", engine::PathText(engine::Paths::ContentPath())},
      {"saveFile", engine::PathText(EconomyManager::PathForDocumentsFile(store.saveFileName))},
      {"coins", stats.User_Coins()},
      {"gems", stats.User_Gems()},
      {"currentVehicle", stats.User_Current_Vehicle()},
      {"currentCharacter", stats.User_Current_Character()},
      {"unlocked",
       {{SettingsKeys::LevelsUnlocked.name, Settings::Get(SettingsKeys::LevelsUnlocked)},
        {SettingsKeys::ChallangeUnlocked.name, Settings::Get(SettingsKeys::ChallangeUnlocked)},
        {SettingsKeys::MultiplayerUnlocked.name,
         Settings::Get(SettingsKeys::MultiplayerUnlocked)}}},
      {"settings", settings},
  };
}
