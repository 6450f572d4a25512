#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/device/LocalClock.h"

/// How the daily reward picks the gift that comes next.
enum class DailyRewaredPattern {
  System_1 = 0,  ///< one gift further at each new gift, however many days passed
  System_2 = 1,  ///< one gift further per day passed: missed days skip their gifts
  System_3 = 2,  ///< always the next unclaimed gift of the cycle
};

// The daily reward's arithmetic: the time since the last claim, the countdown, and which gift
// each pattern offers. No settings, no widgets.
namespace dailygift {

/// A reward day, in seconds.
inline constexpr int kDaySeconds = 86400;

/// Seconds since the last claim as the reward counts them: a claim later than now (the clock
/// moved back, or an edited time) counts as now, so no wait is longer than a day; no claim, or an
/// unreadable time, counts as long ago.
double SecondsSinceClaim(std::optional<engine::LocalTime> claimed, engine::LocalTime now);

/// Whole days in a span (truncated): a claim 23 h ago is 0 days, whatever the calendar says.
int64_t WholeDays(double seconds);

/// Whole seconds left to wait for the next gift, rounded up: 0 once a day has passed, never more
/// than a day.
int SecondsToWait(double secondsSinceClaim);

/// Hours, minutes and seconds, two digits each at least: "23:59:59".
std::string CountdownText(int seconds);

/// The gift on offer: its 0-based index into the gift list, and the day counter ("M_Day") that
/// stands once it is claimed.
struct Offer {
  int rewardIndex = 0;
  int dayCounter = 1;
  bool operator==(const Offer&) const = default;
};

/// The very first gift, before anything was claimed.
inline constexpr Offer kFirstGift{0, 1};

/// The gift `pattern` offers `days` whole days (at least 1) after the last claim, from the stored
/// day counter and claims of the cycle, with `giftCount` gifts (at least 1). Stored values out of
/// range (an edited settings file) are read as their defaults, so the index is always a gift.
Offer NextGift(DailyRewaredPattern pattern, int64_t days, int dayCounter, int claimsInCycle,
               int giftCount);

/// The stored counters after claiming `offer`.
struct Counters {
  int dayCounter = 1;     ///< "M_Day"
  int claimsInCycle = 0;  ///< "kachifir"
  bool operator==(const Counters&) const = default;
};

/// The counters once `offer` is claimed: the claims of the cycle go up by one; the claim of the
/// last gift ends the cycle (day counter 1, no claims).
Counters AfterClaim(Offer offer, int claimsInCycle, int giftCount);

/// The coins a gift pays, doubled by the video; held to what an int holds.
int GiftCoins(int coins, bool doubled);

}  // namespace dailygift
