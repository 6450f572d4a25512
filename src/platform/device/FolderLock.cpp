#include "platform/device/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

namespace engine {

namespace {

// The process that holds the lock, as it wrote itself into the file ("" when unknown).
std::string Holder(int fd) {
  char text[32] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return {};
  std::string pid(text, size_t(n));
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  return pid.find_first_not_of("0123456789") == std::string::npos ? pid : std::string();
}

}  // namespace

FolderLock::~FolderLock() {
  Release();
}

bool FolderLock::Take(const std::filesystem::path& folder, std::string& fault) {
  Release();
  const std::filesystem::path file = folder / "ridgeflip.lock";
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  const bool writable = fd >= 0;
  // A read-only folder or lock file: a lock on a read-only descriptor holds as well.
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
      Log::Line("FolderLock: " + folder.string() +
                " can't be written to; no lock is needed where nothing can be saved");
      return true;
    }
  }
  if (fd < 0) {
    fault = "cannot use the data folder " + folder.string() + ": cannot open " + file.string() +
            ": " + std::strerror(errno);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    const std::string holder = error == EWOULDBLOCK ? Holder(fd) : std::string();
    ::close(fd);
    fault = error == EWOULDBLOCK
                ? "another Ridgeflip" + (holder.empty() ? "" : " (process " + holder + ")") +
                      " is using the data folder " + folder.string() +
                      "; only one game at a time can use a folder"
                : "cannot lock the data folder " + folder.string() + ": " + std::strerror(error);
    return false;
  }
  if (writable) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
      Log::Line("FolderLock: cannot note the process in " + file.string());
    }
  }
  fd_ = fd;
  return true;
}

void FolderLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace engine
