#include "platform/device/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/LocalClock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A failed write is tried again this long after, with no newer contents in between.
constexpr auto kRetryAfter = std::chrono::seconds(5);

struct WriteState {
  std::mutex mutex;  // the writer thread counts and fails too
  std::optional<size_t> failAfter;
  std::map<fs::path, int> writes;
  std::map<fs::path, std::string> unread;   // files there but not readable, and why
  std::map<fs::path, std::string> unsaved;  // files whose last write failed, and why
  unsigned temporaryNumber = 0;
};

WriteState& State() {
  static WriteState state;
  return state;
}

fs::path Key(const fs::path& path) {
  return path.lexically_normal();
}

std::optional<std::string> UnreadFault(const fs::path& path) {
  std::lock_guard lock(State().mutex);
  const auto it = State().unread.find(Key(path));
  if (it == State().unread.end()) return std::nullopt;
  return it->second;
}

void SetUnread(const fs::path& path, std::optional<std::string> fault) {
  std::lock_guard lock(State().mutex);
  if (fault) {
    State().unread[Key(path)] = std::move(*fault);
  } else {
    State().unread.erase(Key(path));
  }
}

// Records the outcome of a write; returns true when `fault` is new for that file (worth a line
// in the log: a file that keeps failing the same way is logged once).
bool NoteOutcome(const fs::path& path, const std::string* fault) {
  std::lock_guard lock(State().mutex);
  if (!fault) {
    State().unsaved.erase(Key(path));
    ++State().writes[Key(path)];
    return false;
  }
  std::string& known = State().unsaved[Key(path)];
  if (known == *fault) return false;
  known = *fault;
  return true;
}

std::string LeftAsItIs(const fs::path& path, const std::string& why) {
  return path.string() + " could not be read (" + why + "); it is left as it is";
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
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The name of a temporary file: "<name>.tmp-<process>-<number>".
bool IsTemporaryName(const std::string& name) {
  const size_t mark = name.rfind(".tmp-");
  if (mark == std::string::npos || mark == 0) return false;
  const std::string tail = name.substr(mark + 5);
  const size_t dash = tail.find('-');
  const auto digits = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return dash != std::string::npos && digits(std::string_view(tail).substr(0, dash)) &&
         digits(std::string_view(tail).substr(dash + 1));
}

// A new file beside `path` that nobody else has opened: a unique name, created exclusively and
// never through a link planted there. -1 (errno set) on failure.
int CreateTemporary(const fs::path& path, fs::path& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned number;
    {
      std::lock_guard lock(State().mutex);
      number = State().temporaryNumber++;
    }
    temporary = path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(number);
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The durable steps; on failure the reason goes to `fault`.
bool WriteSteps(const fs::path& path, std::string_view contents, std::string& fault) {
  if (const std::optional<std::string> why = UnreadFault(path)) {
    struct stat there {};
    if (::lstat(path.c_str(), &there) == 0 || errno != ENOENT) {
      fault = LeftAsItIs(path, *why);
      return false;
    }
    SetUnread(path, std::nullopt);  // moved away: the place is free again
  }
  fs::path temporary;
  const int fd = CreateTemporary(path, temporary);
  if (fd < 0) {
    fault = "cannot write " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  int error = 0;
  if (!WriteAll(fd, contents) || ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    fault = "cannot write " + path.string() + ": " + std::strerror(error);
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

// Writes and records the outcome; `toLog` gets the fault when it is new for that file.
bool WriteNow(const fs::path& path, std::string_view contents, std::string& toLog) {
  std::string fault;
  const bool written = WriteSteps(path, contents, fault);
  if (NoteOutcome(path, written ? nullptr : &fault)) toLog = "DurableFile: " + fault;
  return written;
}

// The writer thread: writes due contents one file at a time, outside the lock; failed ones are
// due again after a while.
void WriteQueued() {
  Background& b = Writer();
  std::unique_lock lock(b.mutex);
  for (;;) {
    auto due = std::find_if(b.queued.begin(), b.queued.end(),
                            [](const auto& entry) { return entry.second.due; });
    if (due == b.queued.end()) {
      if (!b.stopping) {
        if (b.queued.empty()) {
          b.wake.wait(lock);
        } else if (b.wake.wait_for(lock, kRetryAfter) == std::cv_status::timeout) {
          for (auto& entry : b.queued) entry.second.due = true;
        }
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
    std::string toLog;
    const bool written = WriteNow(path, contents, toLog);
    lock.lock();
    auto entry = b.queued.find(path);
    if (written && entry != b.queued.end() && entry->second.version == version) {
      b.queued.erase(entry);
    }
    if (!toLog.empty()) b.faults.push_back(std::move(toLog));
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

// Reads an open regular file to its end.
bool ReadAll(int fd, std::string& contents) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.append(buffer, size_t(n));
  }
}

FileContents ReadFromDisk(const fs::path& path) {
  FileContents read;
  // Non-blocking, so a pipe or device in the file's place can't hold the game up.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return read;
    read.outcome = FileContents::Outcome::Unreadable;
    read.fault = std::strerror(errno);
    return read;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    read.fault = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    read.fault = "not a regular file";
  } else {
    if (info.st_size > 0) read.contents.reserve(size_t(info.st_size));
    if (ReadAll(fd, read.contents)) {
      read.outcome = FileContents::Outcome::Read;
    } else {
      read.fault = std::strerror(errno);
      read.contents.clear();
    }
  }
  ::close(fd);
  if (read.outcome != FileContents::Outcome::Read) read.outcome = FileContents::Outcome::Unreadable;
  return read;
}

}  // namespace

bool DurableFile::Write(const fs::path& path, std::string_view contents) {
  Background& b = Writer();
  if (b.worker.joinable()) {
    {
      std::lock_guard lock(b.mutex);
      Queued& q = b.queued[Key(path)];
      q.contents = contents;
      ++q.version;
      q.due = true;
    }
    b.wake.notify_one();
    LogFaults();
    return true;
  }
  std::string toLog;
  const bool written = WriteNow(path, contents, toLog);
  if (!toLog.empty()) Log::Line(toLog);
  return written;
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

FileContents DurableFile::ReadFile(const fs::path& path) {
  {
    Background& b = Writer();
    std::lock_guard lock(b.mutex);
    if (auto q = b.queued.find(Key(path)); q != b.queued.end()) {
      return {FileContents::Outcome::Read, q->second.contents, {}};
    }
  }
  FileContents read = ReadFromDisk(path);
  if (read.outcome == FileContents::Outcome::Unreadable) {
    SetUnread(path, read.fault);
  } else {
    SetUnread(path, std::nullopt);
  }
  return read;
}

std::optional<std::string> DurableFile::Read(const fs::path& path) {
  FileContents read = ReadFile(path);
  if (read.outcome != FileContents::Outcome::Read) return std::nullopt;
  return std::move(read.contents);
}

std::optional<fs::path> DurableFile::KeepAside(const fs::path& path) {
  if (const std::optional<std::string> why = UnreadFault(path)) {
    const std::string fault = LeftAsItIs(path, *why);
    if (NoteOutcome(path, &fault)) Log::Line("DurableFile: " + fault);
    return std::nullopt;
  }
  const std::string stem = path.string() + ".bad-" + LocalClock::FileStamp(LocalClock::Now());
  fs::path aside = stem;
  std::error_code error;
  for (int n = 2; fs::symlink_status(aside, error).type() != fs::file_type::not_found; ++n) {
    if (error || n > 1000) {
      Log::Line("DurableFile: cannot keep " + path.string() + " aside: no free name beside it" +
                (error ? " (" + error.message() + ")" : std::string()));
      return std::nullopt;
    }
    aside = stem + "-" + std::to_string(n);
  }
  fs::rename(path, aside, error);
  if (error) {
    Log::Line("DurableFile: cannot keep " + path.string() + " aside: " + error.message());
    return std::nullopt;
  }
  return aside;
}

int DurableFile::RemoveLeftovers(const fs::path& folder) {
  std::error_code error;
  int removed = 0;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::file_type type = it->symlink_status(error).type();
    if (error || !IsTemporaryName(it->path().filename().string())) continue;
    if (type != fs::file_type::regular && type != fs::file_type::symlink) continue;
    // A link is removed itself, never what it points at.
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  if (error)
    Log::Line("DurableFile: cannot look through " + folder.string() + ": " + error.message());
  return removed;
}

std::string DurableFile::Unsaved(const fs::path& folder) {
  const fs::path place = Key(folder / "");
  std::lock_guard lock(State().mutex);
  for (const auto& [path, fault] : State().unsaved) {
    if (folder.empty() || Key(path.parent_path() / "") == place) return fault;
  }
  return {};
}

void DurableFile::FailNextWriteAfter(size_t bytes) {
  std::lock_guard lock(State().mutex);
  State().failAfter = bytes;
}

int DurableFile::WriteCount(const fs::path& path) {
  std::lock_guard lock(State().mutex);
  const auto it = State().writes.find(Key(path));
  return it == State().writes.end() ? 0 : it->second;
}

void DurableFile::Reset() {
  std::lock_guard lock(State().mutex);
  State().unread.clear();
  State().unsaved.clear();
  State().temporaryNumber = 0;
}

}  // namespace engine
