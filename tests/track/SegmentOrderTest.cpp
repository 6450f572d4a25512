#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "track/SegmentOrder.h"

namespace {

TEST(SegmentOrderTest, SplitKeepsEveryEntryBetweenCommas) {
  struct Case {
    const char* text;
    std::vector<std::string> entries;
  } cases[] = {
      {"1,4,4,2,7,1", {"1", "4", "4", "2", "7", "1"}},
      {"3", {"3"}},
      {"", {""}},
      {",1,1", {"", "1", "1"}},
      {"1, 2 ,3", {"1", " 2 ", "3"}},
      {"1,2,", {"1", "2", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SegmentOrder::Split(c.text), c.entries) << c.text;
}

TEST(SegmentOrderTest, EntriesAreSixteenBitIntegersWithSpacesAllowed) {
  struct Case {
    const char* entry;
    std::optional<int> value;
  } cases[] = {
      {"7", 7},  {" 12 ", 12},     {"\t3", 3},          {"+5", 5},     {"-1", -1},
      {"0", 0},  {"32767", 32767}, {"-32768", -32768},  {"32768", {}}, {"-32769", {}},
      {"", {}},  {"  ", {}},       {"1.5", {}},         {"1 2", {}},   {"0x1", {}},
      {"a", {}}, {"+-5", {}},      {"99999999999", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SegmentOrder::ParseEntry(c.entry), c.value) << c.entry;
}

}  // namespace
