#include "race/ClockText.h"

#include <cmath>
#include <cstdio>

std::string ClockText(float seconds, int fractionDigits) {
  int digits = fractionDigits < 1 ? 1 : (fractionDigits > 3 ? 3 : fractionDigits);
  long long unit = digits == 1 ? 10 : (digits == 2 ? 100 : 1000);
  // Round once, in whole units of the fraction, so 59.7 never shows as 60 seconds.
  double value = std::isfinite(seconds) && seconds > 0 ? double(seconds) : 0.0;
  long long total = std::llround(value * double(unit));
  long long fraction = total % unit;
  long long wholeSeconds = total / unit;
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%0*lld", wholeSeconds / 60, wholeSeconds % 60,
                digits, fraction);
  return text;
}
