#include "platform/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
  std::FILE* file = nullptr;
  bool quiet = false;
  std::vector<std::string> recorded;
  static constexpr size_t kMaxRecorded = 10000;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Line(std::string_view text) {
  LogState& s = State();
  if (!s.quiet) std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
  if (s.file) {
    std::fprintf(s.file, "%.*s\n", int(text.size()), text.data());
    std::fflush(s.file);
  }
  if (s.recorded.size() < LogState::kMaxRecorded) s.recorded.emplace_back(text);
}

void Log::OpenFile(const std::filesystem::path& path) {
  CloseFile();
  State().file = std::fopen(path.c_str(), "a");
}

void Log::CloseFile() {
  LogState& s = State();
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

void Log::SetQuiet(bool quiet) {
  State().quiet = quiet;
}

const std::vector<std::string>& Log::Recorded() {
  return State().recorded;
}

void Log::ClearRecorded() {
  State().recorded.clear();
}

}  // namespace engine
