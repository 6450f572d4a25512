#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "CaseNames.h"
#include "rewards/DailyGift.h"

namespace {

using engine::LocalClock;
using engine::LocalTime;
using Pattern = DailyRewaredPattern;

LocalTime At(const char* text) {
  return *LocalClock::Parse(text);
}

// --- Which gift each pattern offers, from the stored counters ---

struct OfferRow {
  const char* name;
  Pattern pattern;
  int64_t days;
  int dayCounter;  // "M_Day"
  int claims;      // "kachifir"
  int gifts;
  dailygift::Offer offer;
};

void PrintTo(const OfferRow& row, std::ostream* os) {
  *os << row.name;
}

class NextGiftTest : public ::testing::TestWithParam<OfferRow> {};

TEST_P(NextGiftTest, OffersTheGiftOfItsPattern) {
  const OfferRow& r = GetParam();
  EXPECT_EQ(dailygift::NextGift(r.pattern, r.days, r.dayCounter, r.claims, r.gifts), r.offer);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NextGiftTest,
    ::testing::Values(
        OfferRow{"System_1 one day on", Pattern::System_1, 1, 3, 3, 7, {3, 4}},
        OfferRow{"System_1 ignores the days passed", Pattern::System_1, 9, 3, 3, 7, {3, 4}},
        OfferRow{"System_1 past the last day starts again", Pattern::System_1, 1, 7, 6, 7, {0, 1}},
        OfferRow{"System_1 after a full cycle offers the second gift",
                 Pattern::System_1,
                 1,
                 1,
                 0,
                 7,
                 {1, 2}},
        OfferRow{"System_2 one day on", Pattern::System_2, 1, 2, 2, 7, {2, 3}},
        OfferRow{"System_2 skips the missed days", Pattern::System_2, 3, 2, 2, 7, {4, 5}},
        OfferRow{
            "System_2 wraps 6 plus 8 days to the seventh", Pattern::System_2, 8, 6, 1, 7, {6, 7}},
        OfferRow{
            "System_2 wraps onto the last gift exactly", Pattern::System_2, 7, 7, 0, 7, {6, 7}},
        OfferRow{"System_2 long ago stays a gift",
                 Pattern::System_2,
                 739000,
                 3,
                 0,
                 7,
                 {int((739000 + 3 - 1) % 7), int((739000 + 3 - 1) % 7 + 1)}},
        OfferRow{"System_3 offers the next unclaimed", Pattern::System_3, 1, 2, 2, 7, {2, 3}},
        OfferRow{"System_3 loses nothing for missed days", Pattern::System_3, 5, 2, 2, 7, {2, 0}},
        OfferRow{"System_3 day counter clamped then 0 at the end",
                 Pattern::System_3,
                 3,
                 5,
                 4,
                 7,
                 {4, 0}},
        OfferRow{"System_3 day counter within the cycle", Pattern::System_3, 1, 4, 4, 7, {4, 5}},
        OfferRow{"an edited day counter reads as 1", Pattern::System_1, 1, -4, 0, 7, {1, 2}},
        OfferRow{"a day counter past the list reads as 1", Pattern::System_2, 1, 12, 0, 7, {1, 2}},
        OfferRow{"edited claims read as none", Pattern::System_3, 1, 1, 9, 7, {0, 2}},
        OfferRow{"negative claims read as none", Pattern::System_3, 1, 1, -1, 7, {0, 2}},
        OfferRow{"one gift only", Pattern::System_2, 4, 1, 0, 1, {0, 1}}),
    RowName());

// --- The counters a claim leaves ---

struct ClaimRow {
  const char* name;
  dailygift::Offer offer;
  int claims;
  int gifts;
  dailygift::Counters after;
};

void PrintTo(const ClaimRow& row, std::ostream* os) {
  *os << row.name;
}

class AfterClaimTest : public ::testing::TestWithParam<ClaimRow> {};

TEST_P(AfterClaimTest, CountsTheClaimAndEndsTheCycleOnTheLastGift) {
  const ClaimRow& r = GetParam();
  EXPECT_EQ(dailygift::AfterClaim(r.offer, r.claims, r.gifts), r.after);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AfterClaimTest,
    ::testing::Values(ClaimRow{"the first gift", dailygift::kFirstGift, 0, 7, {1, 1}},
                      ClaimRow{"mid cycle", {3, 4}, 3, 7, {4, 4}},
                      ClaimRow{"the last gift ends the cycle", {6, 7}, 6, 7, {1, 0}},
                      ClaimRow{"the last gift after skipped days", {6, 7}, 2, 7, {1, 0}},
                      ClaimRow{"claims held to the list", {2, 3}, 7, 7, {3, 7}},
                      ClaimRow{"the only gift ends each cycle", {0, 1}, 0, 1, {1, 0}}),
    RowName());

// --- Time since the claim and the countdown ---

struct ClockRow {
  const char* name;
  const char* claimed;  // nullptr: none, or unreadable
  const char* now;
  int64_t days;
  const char* countdown;
};

void PrintTo(const ClockRow& row, std::ostream* os) {
  *os << row.name;
}

class ClaimClockTest : public ::testing::TestWithParam<ClockRow> {};

TEST_P(ClaimClockTest, CountsWholeDaysAndNeverWaitsMoreThanADay) {
  const ClockRow& r = GetParam();
  const double since = dailygift::SecondsSinceClaim(
      r.claimed ? std::optional(At(r.claimed)) : std::nullopt, At(r.now));
  EXPECT_GE(since, 0);
  EXPECT_EQ(dailygift::WholeDays(since), r.days);
  EXPECT_EQ(dailygift::CountdownText(dailygift::SecondsToWait(since)), r.countdown);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ClaimClockTest,
    ::testing::Values(
        ClockRow{"just claimed", "2027-01-03 10:00:00", "2027-01-03 10:00:00", 0, "24:00:00"},
        ClockRow{"one second on", "2027-01-03 10:00:00", "2027-01-03 10:00:01", 0, "23:59:59"},
        ClockRow{"the previous calendar day is 0 days", "2027-01-02 23:00:00",
                 "2027-01-03 22:59:59", 0, "00:00:01"},
        ClockRow{"a day exactly", "2027-01-02 10:00:00", "2027-01-03 10:00:00", 1, "00:00:00"},
        ClockRow{"three days and a bit", "2026-12-31 09:00:00", "2027-01-03 10:00:00", 3,
                 "00:00:00"},
        ClockRow{"a claim later than now counts as now", "2027-01-04 10:00:00",
                 "2027-01-03 10:00:00", 0, "24:00:00"},
        ClockRow{"none counts as long ago", nullptr, "2027-01-03 10:00:00", 739983, "00:00:00"}),
    RowName());

TEST(DailyGiftTest, CountdownShowsHoursMinutesAndSecondsInTwoDigits) {
  EXPECT_EQ(dailygift::CountdownText(3661), "01:01:01");
  EXPECT_EQ(dailygift::CountdownText(0), "00:00:00");
  EXPECT_EQ(dailygift::CountdownText(-5), "00:00:00");
  // Part of a second left still counts as a second: the countdown never reads 0 before the gift.
  EXPECT_EQ(dailygift::SecondsToWait(86399.5), 1);
}

TEST(DailyGiftTest, TheVideoDoublesTheCoinsUpToWhatAnIntHolds) {
  EXPECT_EQ(dailygift::GiftCoins(300, false), 300);
  EXPECT_EQ(dailygift::GiftCoins(300, true), 600);
  EXPECT_EQ(dailygift::GiftCoins(INT_MAX / 2 + 1, true), INT_MAX);
}

}  // namespace
