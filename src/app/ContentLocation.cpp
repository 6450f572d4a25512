/*
 * Locates the content folder relative to the running executable, giving an empty path when a
 * lookup fails instead of throwing a filesystem error.
 */
#include "app/ContentLocation.h"

#include <system_error>

namespace fs = std::filesystem;

fs::path FindContentDir(const fs::path& executable) {
  fs::path dir = executable.parent_path();
  std::error_code ec;
  for (const fs::path& candidate :
       {dir / "content", dir / ".." / "share" / "ridgeflip" / "content"}) {
    if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec);
  }
  return {};
}

fs::path ExecutablePath() {
  std::error_code ec;
  // On Linux this link points to the running binary, whatever the working directory.
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : p;
}
