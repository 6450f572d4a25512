#pragma once

#include <fstream>
#include <memory>
#include <string>

namespace engine {

/// With RIDGEFLIP_MEMORY_TRACE=FILE set, a run writes its resident memory once a second of
/// (unscaled) game time to FILE, one line each: seconds, resident kB, anonymous kB (heap and
/// anonymous maps) and the active scene. scripts/memory-trace reads it; headless it follows the
/// virtual clock, so a five-minute race is traced in a second or two of wall time.
class MemoryTrace {
 public:
  /// Null when the variable is unset, or the file can't be written (a log line says so).
  static std::unique_ptr<MemoryTrace> FromEnvironment();

  /// Writes a line when `seconds` has passed a whole second since the last one.
  void Sample(double seconds, const std::string& scene);

 private:
  explicit MemoryTrace(std::unique_ptr<std::ofstream> file) : file_(std::move(file)) {}
  std::unique_ptr<std::ofstream> file_;
  long nextSecond_ = 0;
};

}  // namespace engine
