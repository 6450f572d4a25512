#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What a read of a whole file found.
struct FileContents {
  enum class Outcome { Read, Absent, Unreadable };
  Outcome outcome = Outcome::Absent;
  std::string contents;  ///< the file's bytes, when read
  std::string fault;     ///< why it could not be read ("Permission denied", "not a regular file")
};

/// Whole-file reads and crash-safe whole-file writes for the player's files.
///
/// A file that is there but can't be read (permissions, another owner, not a regular file) is
/// not the game's to replace: until it is gone from its place or reads again, `Write` to it
/// fails and `KeepAside` leaves it where it is. Every failure is kept as the file's unsaved
/// fault until a later write of that file succeeds (`Unsaved`).
class DurableFile {
 public:
  /// Writes `contents` to a fresh temporary file in the same folder (a unique name, created
  /// exclusively, never through a link), flushes it to disk and renames it over `path`. On
  /// failure returns false and leaves any old file at `path` untouched.
  /// With writes in the background it returns true at once (see `SetWritesInBackground`).
  static bool Write(const std::filesystem::path& path, std::string_view contents);
  /// Reads a regular file whole, without waiting on anything that is not one (a pipe, a
  /// device). With writes in the background, the contents last handed to `Write` while they
  /// are not on disk yet.
  static FileContents ReadFile(const std::filesystem::path& path);
  /// The whole file, or nullopt when it is absent or can't be read.
  static std::optional<std::string> Read(const std::filesystem::path& path);
  /// On: `Write` hands the contents to a writer thread, which runs the same durable steps, file
  /// by file in order; newer contents replace ones not started yet, and contents whose write
  /// failed are tried again with the next `Write` of that file, or after a few seconds. A frame
  /// then never waits for the disk, and a change is on disk a few milliseconds after it. Off
  /// (the default): waits until everything handed over is written (one more try for a failed
  /// one), then writes at once.
  static void SetWritesInBackground(bool on);
  /// Renames a damaged file to "<name>.bad-YYYYMMDD-HHMMSS" (local time) so nothing overwrites
  /// it; returns the new path, or nullopt when the rename failed or the file could not be read.
  static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);
  /// Removes the temporary files that writes cut short (a crash, a kill) left in `folder`: only
  /// while no other process writes there (the folder's lock is held). Returns how many.
  static int RemoveLeftovers(const std::filesystem::path& folder);
  /// Why the first file of `folder` still unsaved could not be written ("cannot write FILE:
  /// reason"), or empty when every write there since the start succeeded or was made good by a
  /// later one. An empty `folder` looks at every file.
  static std::string Unsaved(const std::filesystem::path& folder = {});
  /// Makes the next `Write` stop with an error after this many bytes (tests).
  static void FailNextWriteAfter(size_t bytes);
  /// Number of successful writes to `path` so far (tests).
  static int WriteCount(const std::filesystem::path& path);
  /// Forgets the unread files and unsaved faults; temporary names start again at 0 (tests).
  static void Reset();
};

}  // namespace engine
