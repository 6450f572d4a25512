#include "rewards/DailyGift.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace dailygift {

double SecondsSinceClaim(std::optional<engine::LocalTime> claimed, engine::LocalTime now) {
  const engine::LocalTime from = claimed ? *claimed : engine::LocalClock::MinValue();
  return std::max(0.0, engine::LocalClock::SecondsBetween(from, now));
}

int64_t WholeDays(double seconds) {
  return int64_t(seconds / kDaySeconds);
}

int SecondsToWait(double secondsSinceClaim) {
  const double left = std::ceil(double(kDaySeconds) - secondsSinceClaim);
  return int(std::clamp(left, 0.0, double(kDaySeconds)));
}

std::string CountdownText(int seconds) {
  seconds = std::max(0, seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

Offer NextGift(DailyRewaredPattern pattern, int64_t days, int dayCounter, int claimsInCycle,
               int giftCount) {
  const int n = std::max(1, giftCount);
  if (dayCounter < 0 || dayCounter > n) dayCounter = 1;
  switch (pattern) {
    case DailyRewaredPattern::System_1: {
      const int day = dayCounter + 1 > n ? 1 : dayCounter + 1;
      return {day - 1, day};
    }
    case DailyRewaredPattern::System_2: {
      int64_t a = std::max<int64_t>(days, 0) + dayCounter;
      if (a > n) a = (a - 1) % n + 1;
      if (a < 1) a = 1;
      return {int(a - 1), int(a)};
    }
    case DailyRewaredPattern::System_3: {
      int64_t c = std::clamp<int64_t>(days + dayCounter, 0, n);
      if (c >= n) c = 0;
      const int claimed = claimsInCycle < 0 || claimsInCycle >= n ? 0 : claimsInCycle;
      return {claimed, int(c)};
    }
  }
  return kFirstGift;
}

Counters AfterClaim(Offer offer, int claimsInCycle, int giftCount) {
  const int n = std::max(1, giftCount);
  if (offer.rewardIndex + 1 >= n) return {1, 0};
  return {offer.dayCounter, std::clamp(claimsInCycle + 1, 0, n)};
}

int GiftCoins(int coins, bool doubled) {
  const int64_t paid = int64_t(coins) * (doubled ? 2 : 1);
  return int(std::clamp<int64_t>(paid, 0, std::numeric_limits<int>::max()));
}

}  // namespace dailygift
