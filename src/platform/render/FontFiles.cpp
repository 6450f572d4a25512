#include "platform/render/FontFiles.h"

#include <cstdlib>
#include <sstream>
#include <system_error>
#include <vector>

namespace engine {
namespace {

std::vector<std::filesystem::path> FontFolders() {
  std::vector<std::filesystem::path> folders;
  const char* home = std::getenv("HOME");
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
    folders.emplace_back(std::filesystem::path(dataHome) / "fonts");
  } else if (home && *home) {
    folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
  }
  if (home && *home) folders.emplace_back(std::filesystem::path(home) / ".fonts");
  std::string dataDirs = "/usr/local/share:/usr/share";
  if (const char* d = std::getenv("XDG_DATA_DIRS"); d && *d)
    dataDirs = std::string(d) + ":" + dataDirs;
  std::stringstream dirs(dataDirs);
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (dir.empty()) continue;
    std::filesystem::path p = std::filesystem::path(dir) / "fonts";
    bool seen = false;
    for (auto& f : folders) seen = seen || f == p;
    if (!seen) folders.push_back(p);
  }
  return folders;
}

}  // namespace

std::optional<std::filesystem::path> FindFontFile(std::string_view fileName, std::string* error) {
  std::vector<std::filesystem::path> folders = FontFolders();
  std::error_code ec;
  // Debian's place first: most runs end here without walking any folder.
  for (auto& folder : folders) {
    auto direct = folder / "truetype/dejavu" / fileName;
    if (std::filesystem::is_regular_file(direct, ec)) return direct;
  }
  for (auto& folder : folders) {
    if (!std::filesystem::is_directory(folder, ec)) continue;
    auto options = std::filesystem::directory_options::skip_permission_denied;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, options, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path();
    }
    ec.clear();
  }
  if (error) {
    std::string list;
    for (auto& f : folders) list += (list.empty() ? "" : ", ") + f.string();
    *error = "font " + std::string(fileName) + " not found (searched " + list +
             "); install the fonts-dejavu-core package";
  }
  return std::nullopt;
}

}  // namespace engine
