// The settings store's file as the game opens it at start-up.
#include "FuzzInput.h"
#include "platform/core/Log.h"
#include "platform/device/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  static const bool quiet = (engine::Log::SetQuiet(true), true);
  (void)quiet;

  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path(), error)) {
    std::filesystem::remove_all(entry.path(), error);
  }
  folder.Put("settings.json", data, size);
  engine::Settings::Open(folder.Path());
  for (const auto& [key, value] : engine::Settings::Entries()) {
    (void)engine::Settings::GetInt(key, 0);
    (void)engine::Settings::GetString(key, "");
  }
  engine::Settings::SetInt("LevelsUnlocked", 2);
  engine::Settings::Close();
  engine::Log::ClearRecorded();
  return 0;
}
