#include <gtest/gtest.h>

#include <cmath>

#include "platform/device/LocalClock.h"

namespace {

using engine::LocalClock;

TEST(LocalClockTest, TextFormRoundTrips) {
  for (const char* text : {"2019-06-12 18:32:00", "0001-01-01 00:00:00", "2024-02-29 23:59:59",
                           "9999-12-31 00:00:01"}) {
    const auto time = LocalClock::Parse(text);
    ASSERT_TRUE(time) << text;
    EXPECT_EQ(LocalClock::Format(*time), text);
  }
  EXPECT_EQ(LocalClock::Format(LocalClock::MinValue()), "0001-01-01 00:00:00");
}

TEST(LocalClockTest, ParseRejectsAnythingElse) {
  for (const char* text :
       {"", "2019-6-12 18:32:00", "2019-06-12T18:32:00", "2019-06-12 18:32:00 ",
        " 2019-06-12 18:32", "2019-02-30 10:00:00", "2023-02-29 00:00:00", "2019-13-01 00:00:00",
        "2019-06-12 24:00:00", "2019-06-12 18:60:00", "2019-06-12 18:32:60", "0000-01-01 00:00:00",
        "20l9-06-12 18:32:00", "2019-06-12 -8:32:00", "6/12/2019 6:32:00 PM"}) {
    EXPECT_FALSE(LocalClock::Parse(text)) << text;
  }
}

TEST(LocalClockTest, OverrideSetsNowAndSpansCountSeconds) {
  const auto start = *LocalClock::Parse("2024-03-30 23:59:30");
  LocalClock::SetOverride(start + std::chrono::milliseconds(90500));
  EXPECT_EQ(LocalClock::Format(LocalClock::Now()), "2024-03-31 00:01:00");
  EXPECT_DOUBLE_EQ(LocalClock::SecondsBetween(start, LocalClock::Now()), 90.5);
  EXPECT_DOUBLE_EQ(LocalClock::SecondsBetween(LocalClock::Now(), start), -90.5);
  EXPECT_EQ(LocalClock::FileStamp(LocalClock::Now()), "20240331-000100");
  LocalClock::SetOverride(std::nullopt);
  // The real clock gives a date its own text form can read back.
  EXPECT_TRUE(LocalClock::Parse(LocalClock::Format(LocalClock::Now())));
}

TEST(LocalClockTest, AnOverrideRunsOnWithTheGamesClockAndTheRealClockDoesNot) {
  const auto start = *LocalClock::Parse("2027-01-03 23:59:59");
  LocalClock::SetOverride(start);
  LocalClock::Advance(1.5);
  EXPECT_EQ(LocalClock::Format(LocalClock::Now()), "2027-01-04 00:00:00");
  EXPECT_DOUBLE_EQ(LocalClock::SecondsBetween(start, LocalClock::Now()), 1.5);
  LocalClock::SetOverride(std::nullopt);
  const auto before = LocalClock::Now();
  LocalClock::Advance(86400);  // no override: the device's clock is left alone
  EXPECT_LT(std::abs(LocalClock::SecondsBetween(before, LocalClock::Now())), 60);
}

}  // namespace
