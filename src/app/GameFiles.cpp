#include "app/GameFiles.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "app/ContentLocation.h"
#include "data/CatalogueFile.h"
#include "platform/core/Log.h"
#include "platform/device/ContentJson.h"
#include "platform/device/DurableFile.h"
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
  const fs::path data = Paths::PersistentDataPath();
  if (data.empty()) {
    return "no folder for the player's files: HOME is unset (set HOME or XDG_DATA_HOME, or give "
           "--data-dir); a shared temporary folder is not used";
  }
  if (!fs::is_directory(data, ec)) {
    return "cannot use the data folder " + data.string() + ": " +
           (ec                     ? ec.message()
            : fs::exists(data, ec) ? "not a folder"
                                   : "it could not be created");
  }
  if (::access(data.c_str(), R_OK | X_OK) != 0) {
    return "cannot read the data folder " + data.string() + ": " + std::strerror(errno) +
           " (the save file and the settings live there)";
  }
  std::string fault;
  if (!files.lock.Take(data, fault)) return fault;
  engine::DurableFile::RemoveLeftovers(data);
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
