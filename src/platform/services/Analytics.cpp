#include "platform/services/Analytics.h"

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/LocalClock.h"

namespace engine {
namespace {

struct AnalyticsState {
  std::filesystem::path file;
  uintmax_t size = 0;    // bytes in the file so far
  bool failing = false;  // the last append failed (logged once until one succeeds)
  std::vector<AnalyticsEvent> recorded;
  static constexpr size_t kMaxRecorded = 10000;
};

AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

}  // namespace

void Analytics::Open(const std::filesystem::path& folder) {
  AnalyticsState& s = State();
  s.file = folder / "analytics.jsonl";
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(s.file, error);
  s.size = error ? 0 : size;
}

void Analytics::Close() {
  State().file.clear();
}

void Analytics::LogEvent(std::string_view event, std::string_view parameter,
                         std::string_view value) {
  AnalyticsState& s = State();
  AnalyticsEvent entry{LocalClock::Format(LocalClock::Now()), std::string(event),
                       std::string(parameter), std::string(value)};
  if (!s.file.empty()) {
    // ordered_json keeps the keys in the order written.
    const nlohmann::ordered_json line = {{"time", entry.time},
                                         {"event", entry.event},
                                         {"parameter", entry.parameter},
                                         {"value", entry.value}};
    // Past the bound the file becomes the one old copy and a new one starts (when it can't
    // move, it grows another bound's worth first).
    if (s.size >= Log::kFileBound) {
      Log::RotateFile(s.file);
      s.size = 0;
    }
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::ofstream out(s.file, std::ios::app | std::ios::binary);
    out << text;
    s.size += text.size();
    if (!out && !s.failing) Log::Line("Analytics: cannot append to " + s.file.string());
    s.failing = !out;
  }
  if (s.recorded.size() < AnalyticsState::kMaxRecorded) s.recorded.push_back(std::move(entry));
}

const std::vector<AnalyticsEvent>& Analytics::Recorded() {
  return State().recorded;
}

void Analytics::ClearRecorded() {
  State().recorded.clear();
}

}  // namespace engine
