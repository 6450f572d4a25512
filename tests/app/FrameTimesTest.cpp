#include "app/FrameTimes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(FrameTimes, ReadsPercentilesToWithinOnePercent) {
  FrameTimes times;
  for (int ms = 1; ms <= 1000; ++ms) times.Add(ms);
  struct Case {
    double share, expected;
  };
  for (const Case& c : {Case{0, 1}, Case{0.5, 500.5}, Case{0.99, 990}, Case{1, 1000}}) {
    EXPECT_NEAR(times.Percentile(c.share), c.expected, c.expected * 0.01) << c.share;
  }
  EXPECT_EQ(times.Count(), 1000);
}

TEST(FrameTimes, AFewSlowFramesAmongManyShowInTheP99Only) {
  FrameTimes times;
  for (int i = 0; i < 980; ++i) times.Add(4.0);
  for (int i = 0; i < 20; ++i) times.Add(30.0);
  EXPECT_NEAR(times.Percentile(0.5), 4.0, 0.04);
  EXPECT_NEAR(times.Percentile(0.99), 30.0, 0.3);
}

TEST(FrameTimes, EmptyReadsZeroAndOutlandishTimesLandAtTheEnds) {
  FrameTimes times;
  EXPECT_EQ(times.Percentile(0.5), 0);
  times.Add(0);
  times.Add(-5);
  EXPECT_NEAR(times.Percentile(1), 1e-3, 1e-5);
  times.Add(1e12);
  times.Add(std::numeric_limits<double>::infinity());
  times.Add(std::nan(""));
  EXPECT_NEAR(times.Percentile(1), 1e4, 1e2);
  EXPECT_EQ(times.Count(), 5);
}

}  // namespace
