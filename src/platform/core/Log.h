#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Plain text diagnostics: each line goes to stderr and, once a log file is opened, to it.
class Log {
 public:
  /// Writes one line.
  static void Line(std::string_view text);
  /// Appends every later line to this file as well (the persistent-data folder's log). At
  /// `kFileBound` bytes the file becomes "<file>.1" (one old copy) and a new one starts.
  static void OpenFile(const std::filesystem::path& path);
  /// Stops writing to the file.
  static void CloseFile();
  /// The size at which the game's append-only files (the log, the analytics) start anew.
  static constexpr uintmax_t kFileBound = 1 << 20;
  /// Moves `path` to "<path>.1", replacing an older copy; false when it could not be moved.
  static bool RotateFile(const std::filesystem::path& path);
  /// Silences stderr (tests keep the lines in memory instead).
  static void SetQuiet(bool quiet);
  /// Lines written since the last `ClearRecorded`, for tests.
  static const std::vector<std::string>& Recorded();
  static void ClearRecorded();
};

}  // namespace engine
