#include <gtest/gtest.h>

#include <vector>

#include "CaseNames.h"
#include "vehicle/FlipCounter.h"

namespace {

struct FlipCase {
  const char* name;
  std::vector<float> anglesPerFrame;
  int backFlips, frontFlips;
};

void PrintTo(const FlipCase& c, std::ostream* os) {
  *os << c.name;
}

// Angles as the frame's z rotation reads once per frame, 0 to 360.
const FlipCase kCases[] = {
    {"back flip: nose up through the window and past 320", {10, 90, 180, 215, 270, 330, 5}, 1, 0},
    {"front flip: nose down through the window and under 30", {350, 270, 215, 150, 60, 20}, 0, 1},
    {"half turn that never reaches the window", {0, 60, 120, 180, 200, 120, 30, 0}, 0, 0},
    {"too fast: jumps over the window between two frames", {0, 100, 205, 225, 330, 10}, 0, 0},
    {"window edges 210 and 220 are outside", {180, 210, 220, 330}, 0, 0},
    {"two back flips in a row", {90, 215, 330, 90, 216, 321}, 2, 0},
    {"armed, then a landing below 30 counts a front flip", {180, 215, 180, 90, 29}, 0, 1},
};

class FlipTable : public ::testing::TestWithParam<FlipCase> {};

TEST_P(FlipTable, CountsOncePerFrame) {
  const FlipCase& c = GetParam();
  bool flip = false;
  int back = 0, front = 0;
  for (float angle : c.anglesPerFrame) {
    FlipKind k = CountFlip(angle, flip);
    back += k == FlipKind::Back;
    front += k == FlipKind::Front;
  }
  EXPECT_EQ(back, c.backFlips) << c.name;
  EXPECT_EQ(front, c.frontFlips) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Flips, FlipTable, ::testing::ValuesIn(kCases), RowName());

}  // namespace
