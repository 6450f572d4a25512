#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <ctime>

void FrameTimes::Add(double ms) {
  double steps = std::log(std::max(ms, kLeast) / kLeast) / std::log(kGrowth);
  int bin = std::isfinite(steps) ? int(std::min(steps, double(kBins - 1))) : kBins - 1;
  ++bins_[size_t(bin)];
  ++count_;
}

double FrameTimes::Percentile(double share) const {
  if (count_ == 0) return 0;
  auto rank = int64_t(std::clamp(share, 0.0, 1.0) * double(count_ - 1) + 0.5);
  int64_t below = 0;
  for (int bin = 0; bin < kBins; ++bin) {
    below += bins_[size_t(bin)];
    // The bin's middle on the logarithmic scale: within half a bin of every time in it.
    if (below > rank) return kLeast * std::pow(kGrowth, bin + 0.5);
  }
  return kLeast * std::pow(kGrowth, kBins - 0.5);
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}
