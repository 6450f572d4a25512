#include "platform/device/Paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct PathState {
  fs::path persistent;
  fs::path content;
  fs::path temporary;
};

PathState& State() {
  static PathState state;
  return state;
}

fs::path DefaultPersistentPath() {
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / "ridgeflip";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local" / "share" / "ridgeflip";
  }
  // Never a shared temporary folder: anyone on the machine could plant files there.
  return {};
}

fs::path DefaultCachePath() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / "ridgeflip";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".cache" / "ridgeflip";
  }
  return {};
}

// The folder itself is the player's alone (0700); the folders above it are as usual.
void EnsureFolder(const fs::path& path) {
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (!error && ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    error = std::error_code(errno, std::generic_category());
  }
  if (error) Log::Line("Paths: cannot create " + path.string() + ": " + error.message());
}

}  // namespace

fs::path Paths::PersistentDataPath() {
  PathState& s = State();
  if (s.persistent.empty()) s.persistent = DefaultPersistentPath();
  if (!s.persistent.empty()) EnsureFolder(s.persistent);
  return s.persistent;
}

void Paths::SetPersistentDataPath(const fs::path& path) {
  State().persistent = path;
}

fs::path Paths::ContentPath() {
  PathState& s = State();
  return s.content.empty() ? fs::path("content") : s.content;
}

void Paths::SetContentPath(const fs::path& path) {
  State().content = path;
}

fs::path Paths::TemporaryPath() {
  PathState& s = State();
  if (s.temporary.empty()) s.temporary = DefaultCachePath();
  if (!s.temporary.empty()) {
    EnsureFolder(s.temporary);
    return s.temporary;
  }
  std::error_code error;
  return fs::temp_directory_path(error);
}

void Paths::SetTemporaryPath(const fs::path& path) {
  State().temporary = path;
}

void Paths::Reset() {
  State() = PathState{};
}

}  // namespace engine
