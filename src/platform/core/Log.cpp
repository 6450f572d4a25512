#include "platform/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace engine {
namespace {

struct LogState {
  std::FILE* file = nullptr;
  std::filesystem::path path;
  uintmax_t size = 0;  // bytes in the file so far
  bool quiet = false;
  std::vector<std::string> recorded;
  static constexpr size_t kMaxRecorded = 10000;
};

LogState& State() {
  static LogState state;
  return state;
}

// Appends, never through a link planted in the file's place.
std::FILE* OpenForAppend(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "a");
  if (!file) ::close(fd);
  return file;
}

void OpenAt(LogState& s) {
  s.file = OpenForAppend(s.path);
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(s.path, error);
  s.size = error ? 0 : size;
}

// The full file becomes the old copy; when it can't move, it grows another bound's worth first.
void StartAnew(LogState& s) {
  if (!Log::RotateFile(s.path)) {
    s.size = 0;
    return;
  }
  std::fclose(s.file);
  OpenAt(s);
}

}  // namespace

void Log::Line(std::string_view text) {
  LogState& s = State();
  if (!s.quiet) std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
  if (s.file) {
    std::fprintf(s.file, "%.*s\n", int(text.size()), text.data());
    std::fflush(s.file);
    s.size += text.size() + 1;
    if (s.size >= kFileBound) StartAnew(s);
  }
  if (s.recorded.size() < LogState::kMaxRecorded) s.recorded.emplace_back(text);
}

void Log::OpenFile(const std::filesystem::path& path) {
  CloseFile();
  LogState& s = State();
  s.path = path;
  OpenAt(s);
  if (s.file && s.size >= kFileBound) StartAnew(s);
}

void Log::CloseFile() {
  LogState& s = State();
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  s.path.clear();
}

bool Log::RotateFile(const std::filesystem::path& path) {
  std::filesystem::path old = path;
  old += ".1";
  std::error_code error;
  std::filesystem::rename(path, old, error);
  return !error;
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
