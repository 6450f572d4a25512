#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whole-file reads and crash-safe whole-file writes for the player's files.
class DurableFile {
 public:
  /// Writes `contents` to a temporary file in the same folder, flushes it to disk and renames it
  /// over `path`. On failure returns false and leaves any old file at `path` untouched.
  static bool Write(const std::filesystem::path& path, std::string_view contents);
  /// The whole file, or nullopt when it can't be read.
  static std::optional<std::string> Read(const std::filesystem::path& path);
  /// Renames a damaged file to "<name>.bad-YYYYMMDD-HHMMSS" (local time) so nothing overwrites
  /// it; returns the new path, or nullopt when the rename failed.
  static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);
  /// Makes the next `Write` stop with an error after this many bytes (tests).
  static void FailNextWriteAfter(size_t bytes);
  /// Number of successful writes to `path` so far (tests).
  static int WriteCount(const std::filesystem::path& path);
};

}  // namespace engine
