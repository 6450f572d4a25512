#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One analytics event: a name, one parameter name and its value.
struct AnalyticsEvent {
  std::string time;  ///< local time, "YYYY-MM-DD HH:MM:SS"
  std::string event;
  std::string parameter;
  std::string value;
};

/// The analytics service. Events stay on the machine: each is appended as one JSON line to
/// "analytics.jsonl" in the open folder and kept in memory for tests.
class Analytics {
 public:
  /// Appends later events to "analytics.jsonl" in this folder; at `Log::kFileBound` bytes it
  /// becomes "analytics.jsonl.1" (one old copy) and a new file starts.
  static void Open(const std::filesystem::path& folder);
  /// Stops writing to the file.
  static void Close();
  /// Records one event.
  static void LogEvent(std::string_view event, std::string_view parameter, std::string_view value);
  /// Events recorded since the last `ClearRecorded`, oldest first.
  static const std::vector<AnalyticsEvent>& Recorded();
  static void ClearRecorded();
};

}  // namespace engine
