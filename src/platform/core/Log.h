#pragma once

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
  /// Appends every later line to this file as well (the persistent-data folder's log).
  static void OpenFile(const std::filesystem::path& path);
  /// Stops writing to the file.
  static void CloseFile();
  /// Silences stderr (tests keep the lines in memory instead).
  static void SetQuiet(bool quiet);
  /// Lines written since the last `ClearRecorded`, for tests.
  static const std::vector<std::string>& Recorded();
  static void ClearRecorded();
};

}  // namespace engine
