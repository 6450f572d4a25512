#include "platform/device/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/LocalClock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct WriteState {
  std::mutex mutex;  // the writer thread counts and fails too
  std::optional<size_t> failAfter;
  std::map<fs::path, int> writes;
};

WriteState& State() {
  static WriteState state;
  return state;
}

// Contents handed to the writer thread, by file, until they are on disk.
struct Queued {
  std::string contents;
  std::uint64_t version = 0;
  bool due = true;  // not tried since it last changed
};

struct Background {
  std::mutex mutex;
  std::condition_variable wake;
  std::map<fs::path, Queued> queued;  // by normal path
  std::vector<std::string> faults;    // logged on the main thread
  bool stopping = false;
  bool triedAgain = false;  // while stopping: the failed ones had their one more try
  std::thread worker;
};

Background& Writer() {
  static Background background;
  return background;
}

bool WriteAll(int fd, std::string_view contents) {
  size_t limit = contents.size();
  std::optional<size_t> failAfter;
  {
    std::lock_guard lock(State().mutex);
    failAfter = std::exchange(State().failAfter, std::nullopt);
  }
  const bool failing = failAfter.has_value();
  if (failing) limit = std::min(limit, *failAfter);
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

// The durable steps; on failure the reason goes to `fault`.
bool WriteNow(const fs::path& path, std::string_view contents, std::string& fault) {
  const fs::path temporary = path.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    fault = "DurableFile: cannot create " + temporary.string() + ": " + std::strerror(errno);
    return false;
  }
  int error = 0;
  if (!WriteAll(fd, contents) || ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    fault = "DurableFile: cannot write " + path.string() + ": " + std::strerror(error);
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(path.parent_path());
  std::lock_guard lock(State().mutex);
  ++State().writes[path.lexically_normal()];
  return true;
}

// The writer thread: writes due contents one file at a time, outside the lock.
void WriteQueued() {
  Background& b = Writer();
  std::unique_lock lock(b.mutex);
  for (;;) {
    auto due = std::find_if(b.queued.begin(), b.queued.end(),
                            [](const auto& entry) { return entry.second.due; });
    if (due == b.queued.end()) {
      if (!b.stopping) {
        b.wake.wait(lock);
      } else if (!std::exchange(b.triedAgain, true)) {
        for (auto& entry : b.queued) entry.second.due = true;  // one more try for what failed
      } else {
        return;
      }
      continue;
    }
    const fs::path path = due->first;
    const std::string contents = due->second.contents;
    const std::uint64_t version = due->second.version;
    due->second.due = false;
    lock.unlock();
    std::string fault;
    const bool written = WriteNow(path, contents, fault);
    lock.lock();
    auto entry = b.queued.find(path);
    if (written && entry != b.queued.end() && entry->second.version == version) {
      b.queued.erase(entry);
    } else if (!written) {
      b.faults.push_back(std::move(fault));
    }
  }
}

// Logs what the writer thread could not write (main thread).
void LogFaults() {
  std::vector<std::string> faults;
  {
    Background& b = Writer();
    std::lock_guard lock(b.mutex);
    faults.swap(b.faults);
  }
  for (const std::string& fault : faults) Log::Line(fault);
}

}  // namespace

bool DurableFile::Write(const fs::path& path, std::string_view contents) {
  Background& b = Writer();
  if (b.worker.joinable()) {
    {
      std::lock_guard lock(b.mutex);
      Queued& q = b.queued[path.lexically_normal()];
      q.contents = contents;
      ++q.version;
      q.due = true;
    }
    b.wake.notify_one();
    LogFaults();
    return true;
  }
  std::string fault;
  if (WriteNow(path, contents, fault)) return true;
  Log::Line(fault);
  return false;
}

void DurableFile::SetWritesInBackground(bool on) {
  Background& b = Writer();
  if (on == b.worker.joinable()) return;
  if (on) {
    b.stopping = false;
    b.worker = std::thread(WriteQueued);
    return;
  }
  {
    std::lock_guard lock(b.mutex);
    b.stopping = true;
    b.triedAgain = false;
  }
  b.wake.notify_one();
  b.worker.join();
  {
    std::lock_guard lock(b.mutex);
    b.queued.clear();
  }
  LogFaults();
}

std::optional<std::string> DurableFile::Read(const fs::path& path) {
  {
    Background& b = Writer();
    std::lock_guard lock(b.mutex);
    if (auto q = b.queued.find(path.lexically_normal()); q != b.queued.end()) {
      return q->second.contents;
    }
  }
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
  std::lock_guard lock(State().mutex);
  State().failAfter = bytes;
}

int DurableFile::WriteCount(const fs::path& path) {
  std::lock_guard lock(State().mutex);
  const auto it = State().writes.find(path.lexically_normal());
  return it == State().writes.end() ? 0 : it->second;
}

}  // namespace engine
