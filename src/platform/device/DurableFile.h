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
  /// With writes in the background it returns true at once (see `SetWritesInBackground`).
  static bool Write(const std::filesystem::path& path, std::string_view contents);
  /// The whole file, or nullopt when it can't be read. With writes in the background, the
  /// contents last handed to `Write` while they are not on disk yet.
  static std::optional<std::string> Read(const std::filesystem::path& path);
  /// On: `Write` hands the contents to a writer thread, which runs the same durable steps, file
  /// by file in order; newer contents replace ones not started yet, and contents whose write
  /// failed are tried again with the next `Write` of that file. A frame then never waits for the
  /// disk, and a change is on disk a few milliseconds after it. Off (the default): waits until
  /// everything handed over is written (one more try for a failed one), then writes at once.
  static void SetWritesInBackground(bool on);
  /// Renames a damaged file to "<name>.bad-YYYYMMDD-HHMMSS" (local time) so nothing overwrites
  /// it; returns the new path, or nullopt when the rename failed.
  static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);
  /// Makes the next `Write` stop with an error after this many bytes (tests).
  static void FailNextWriteAfter(size_t bytes);
  /// Number of successful writes to `path` so far (tests).
  static int WriteCount(const std::filesystem::path& path);
};

}  // namespace engine
