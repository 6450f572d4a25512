#pragma once

#include <array>
#include <cstdint>

/// Frame times in a fixed amount of memory however long the run: counts in bins 1 % wide on a
/// logarithmic scale from a microsecond to ten seconds, from which any percentile is read to
/// within 1 %.
class FrameTimes {
 public:
  /// Counts one frame of `ms` milliseconds (below a microsecond counts as a microsecond, above
  /// ten seconds as ten seconds).
  void Add(double ms);
  /// The time below which `share` (0 to 1) of the frames lie, by nearest rank; 0 without frames.
  double Percentile(double share) const;
  /// Frames counted.
  int64_t Count() const { return count_; }

 private:
  static constexpr double kLeast = 1e-3;  // milliseconds
  static constexpr double kGrowth = 1.01;
  static constexpr int kBins = 1621;  // kLeast * kGrowth^1620 is just over ten seconds

  std::array<int64_t, kBins> bins_{};
  int64_t count_ = 0;
};

/// CPU milliseconds this thread has used: what a frame costs, whatever else the machine runs.
double ThreadCpuMs();
