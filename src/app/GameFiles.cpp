#include "app/GameFiles.h"

#include <system_error>

#include "app/ContentLocation.h"
#include "data/CatalogueFile.h"
#include "platform/core/Log.h"
#include "platform/device/ContentJson.h"
#include "platform/device/Paths.h"
#include "platform/device/Settings.h"
#include "platform/services/Analytics.h"

namespace fs = std::filesystem;

std::string OpenGameFiles(const CommandLine& options, GameFiles& files) {
  using engine::Paths;
  if (!options.dataDir.empty()) Paths::SetPersistentDataPath(options.dataDir);
  fs::path content =
      options.contentDir.empty() ? FindContentDir(ExecutablePath()) : fs::path(options.contentDir);
  std::error_code ec;
  if (content.empty() || !fs::is_directory(content, ec)) {
    return content.empty() ? "no content folder found beside the executable or in share/ridgeflip"
                           : "content folder " + content.string() + " does not exist";
  }
  Paths::SetContentPath(content);
  fs::path data = Paths::PersistentDataPath();
  if (!fs::is_directory(data, ec)) return "cannot create the data folder " + data.string();
  engine::Log::OpenFile(data / "ridgeflip.log");
  engine::Settings::Open(data);
  engine::Analytics::Open(data);
  try {
    files.catalogue = std::make_unique<GameEconomy>(ReadCatalogue(CatalogueFilePath()));
  } catch (const engine::ContentError& e) {
    return e.what();
  }
  return {};
}

void CloseGameFiles() {
  engine::Analytics::Close();
  engine::Settings::Close();
  engine::Log::CloseFile();
}
