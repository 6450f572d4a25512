// The save file as the progress store loads it at start-up, over the real catalogue.
#include <filesystem>

#include "FuzzInput.h"
#include "data/CatalogueFile.h"
#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "platform/core/Log.h"
#include "platform/device/LocalClock.h"
#include "platform/device/Paths.h"
#include "platform/device/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  static const GameEconomy catalogue =
      ReadCatalogue(std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content" / "catalogue.json");
  static const bool ready = [] {
    engine::Log::SetQuiet(true);
    engine::LocalClock::SetOverride(engine::LocalClock::Parse("2024-05-06 07:08:09"));
    return true;
  }();
  (void)ready;

  // Every input starts from a folder holding only this save: a damaged one is kept aside.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path(), error)) {
    std::filesystem::remove_all(entry.path(), error);
  }
  engine::Paths::SetPersistentDataPath(folder.Path());
  engine::Settings::Open(folder.Path());
  folder.Put("GameSave01.dat", data, size);

  GameEconomy eco = catalogue;
  {
    EconomyManager store;
    store.Game_Eco = &eco;
    EconomyManager::instance = &store;
    store.Load();
    EconomyManager::instance = nullptr;
  }
  engine::Settings::Close();
  engine::Log::ClearRecorded();
  return 0;
}
