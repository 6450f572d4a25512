#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// One game at a time on a data folder: an advisory lock (flock) on "ridgeflip.lock" in the
/// folder, held while the object lives. The system drops it when the process ends, however it
/// ends, so a lock left by a process that died is simply taken.
class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  /// Takes the lock of `folder`; false with `fault` set (naming the folder) when another
  /// process holds it or the folder can't be used. A folder nothing can be written to needs no
  /// lock: true without one.
  bool Take(const std::filesystem::path& folder, std::string& fault);
  /// Lets the lock go.
  void Release();

 private:
  int fd_ = -1;
};

}  // namespace engine
