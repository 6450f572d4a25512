#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Version.h"

TEST(Version, IsSemantic) {
  std::string v = GameVersion();
  EXPECT_EQ(std::count(v.begin(), v.end(), '.'), 2) << v;
}
