#include "platform/device/MemoryTrace.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/core/Log.h"

namespace engine {
namespace {

// The kB of a "Name:   123 kB" line of a /proc memory file, 0 when it has none.
long ProcField(const char* file, const std::string& name) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, name.size(), name) == 0 && line.size() > name.size() &&
        line[name.size()] == ':')
      return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
  }
  return 0;
}

}  // namespace

std::unique_ptr<MemoryTrace> MemoryTrace::FromEnvironment() {
  const char* path = std::getenv("RIDGEFLIP_MEMORY_TRACE");
  if (!path || !*path) return nullptr;
  auto file = std::make_unique<std::ofstream>(path, std::ios::trunc);
  if (!*file) {
    Log::Line(std::string("cannot write the memory trace to ") + path);
    return nullptr;
  }
  return std::unique_ptr<MemoryTrace>(new MemoryTrace(std::move(file)));
}

void MemoryTrace::Sample(double seconds, const std::string& scene) {
  if (seconds + 1e-6 < double(nextSecond_)) return;
  const long rss = ProcField("/proc/self/status", "VmRSS");
  const long anonymous = ProcField("/proc/self/smaps_rollup", "Anonymous");
  *file_ << std::lround(std::floor(seconds + 1e-6)) << ' ' << rss << ' ' << anonymous << ' '
         << scene << std::endl;
  nextSecond_ = long(std::floor(seconds + 1e-6)) + 1;
}

}  // namespace engine
