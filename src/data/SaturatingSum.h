#pragma once

#include <algorithm>
#include <climits>
#include <concepts>

/// The sum of a few ints, held to the range of int where plain addition would overflow: a
/// payout then stops at the most a balance can hold instead of wrapping to a negative one.
template <std::same_as<int>... Ints>
constexpr int SaturatingSum(Ints... values) {
  const long long sum = (0LL + ... + static_cast<long long>(values));
  return int(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
