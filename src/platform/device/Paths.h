#pragma once

#include <filesystem>

namespace engine {

/// The folders the game reads and writes. Each can be set by the application or a test.
class Paths {
 public:
  /// The player's files: `--data-dir`, else $XDG_DATA_HOME/ridgeflip, else
  /// ~/.local/share/ridgeflip; empty when none is set and HOME is unset (a shared temporary
  /// folder is no place for them). Created (mode 0700) when first asked for.
  static std::filesystem::path PersistentDataPath();
  /// Uses this folder for the player's files from now on (created when first asked for).
  static void SetPersistentDataPath(const std::filesystem::path& path);
  /// The read-only authored content (catalogue, models, tracks).
  static std::filesystem::path ContentPath();
  /// Uses this folder for the authored content.
  static void SetContentPath(const std::filesystem::path& path);
  /// The player's own folder for throwaway files: $XDG_CACHE_HOME/ridgeflip, else
  /// ~/.cache/ridgeflip (created, mode 0700), so nobody else can take a file's name there first;
  /// the system's temporary folder only when HOME is unset.
  static std::filesystem::path TemporaryPath();
  /// Uses this folder for throwaway files.
  static void SetTemporaryPath(const std::filesystem::path& path);
  /// Forgets every folder set, back to the defaults (tests).
  static void Reset();
};

}  // namespace engine
