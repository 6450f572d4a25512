#include <gtest/gtest.h>

#include "race/ClockText.h"

namespace {

struct Case {
  float seconds;
  int digits;
  const char* text;
};

// Rounded once to the shown precision, so a fraction of .5 or more never adds a second.
TEST(ClockText, RoundsOnceThenSplitsMinutesSecondsAndTheFraction) {
  const Case cases[] = {
      {75.456f, 2, "01:15:46"}, {75.456f, 3, "01:15:456"}, {59.7f, 2, "00:59:70"},
      {59.996f, 2, "01:00:00"}, {0, 2, "00:00:00"},        {-3.2f, 2, "00:00:00"},
      {600.5f, 3, "10:00:500"},
  };
  for (const Case& c : cases) EXPECT_EQ(ClockText(c.seconds, c.digits), c.text) << c.seconds;
}

}  // namespace
