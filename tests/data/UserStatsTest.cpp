#include <gtest/gtest.h>

#include <climits>

#include "data/SaturatingSum.h"
#include "data/UserStats.h"

namespace {

TEST(SaturatingSumTest, StopsAtTheLimitsOfAnInt) {
  static_assert(SaturatingSum(12, 200, 400) == 612);
  static_assert(SaturatingSum(INT_MAX, 436) == INT_MAX);
  static_assert(SaturatingSum(INT_MAX, INT_MAX, INT_MAX) == INT_MAX);
  static_assert(SaturatingSum(INT_MIN, -1) == INT_MIN);
  static_assert(SaturatingSum(INT_MAX, 1, INT_MIN) == 0);
  static_assert(SaturatingSum() == 0);
}

// Without a store nothing is written; the balances alone are under test.
TEST(UserStatsTest, PaymentsHoldTheBalanceInsideZeroToTheMostAnIntHolds) {
  struct Case {
    const char* what;
    int balance;
    int amount;
    int after;
  };
  const Case cases[] = {
      {"a race's payout", 1000, 612, 1612},
      {"a purchase", 1612, -1500, 112},
      {"a payout onto the most", INT_MAX, 436, INT_MAX},
      {"a payout up to the most", INT_MAX - 10, 10, INT_MAX},
      {"the most paid onto the most", INT_MAX, INT_MAX, INT_MAX},
      {"spending more than there is", 5, -10, 0},
      {"spending the least int", 5, INT_MIN, 0},
  };
  for (const Case& c : cases) {
    UserStats stats;
    stats.SetUser_Coins(c.balance);
    stats.AddUser_Coins(c.amount);
    EXPECT_EQ(stats.User_Coins(), c.after) << c.what;
    stats.SetUser_Gems(c.balance);
    stats.AddUser_Gems(c.amount);
    EXPECT_EQ(stats.User_Gems(), c.after) << c.what;
  }
}

}  // namespace
