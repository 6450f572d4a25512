#include "platform/device/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/LocalClock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct WriteState {
  std::optional<size_t> failAfter;
  std::map<fs::path, int> writes;
};

WriteState& State() {
  static WriteState state;
  return state;
}

bool WriteAll(int fd, std::string_view contents) {
  size_t limit = contents.size();
  const bool failing = State().failAfter.has_value();
  if (failing) limit = std::min(limit, *State().failAfter);
  State().failAfter.reset();
  size_t done = 0;
  while (done < limit) {
    const ssize_t n = ::write(fd, contents.data() + done, limit - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += size_t(n);
  }
  if (failing) errno = ENOSPC;
  return !failing;
}

// Makes the rename itself durable.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool DurableFile::Write(const fs::path& path, std::string_view contents) {
  const fs::path temporary = path.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Line("DurableFile: cannot create " + temporary.string() + ": " + std::strerror(errno));
    return false;
  }
  int error = 0;
  if (!WriteAll(fd, contents) || ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    Log::Line("DurableFile: cannot write " + path.string() + ": " + std::strerror(error));
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(path.parent_path());
  ++State().writes[path.lexically_normal()];
  return true;
}

std::optional<std::string> DurableFile::Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

std::optional<fs::path> DurableFile::KeepAside(const fs::path& path) {
  const std::string stem = path.string() + ".bad-" + LocalClock::FileStamp(LocalClock::Now());
  fs::path aside = stem;
  for (int n = 2; fs::exists(aside); ++n) aside = stem + "-" + std::to_string(n);
  std::error_code error;
  fs::rename(path, aside, error);
  if (error) {
    Log::Line("DurableFile: cannot keep " + path.string() + " aside: " + error.message());
    return std::nullopt;
  }
  return aside;
}

void DurableFile::FailNextWriteAfter(size_t bytes) {
  State().failAfter = bytes;
}

int DurableFile::WriteCount(const fs::path& path) {
  const auto it = State().writes.find(path.lexically_normal());
  return it == State().writes.end() ? 0 : it->second;
}

}  // namespace engine
