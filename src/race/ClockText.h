#pragma once

#include <string>

/// The race clock as shown: minutes, seconds and the fraction joined by ":", rounded once to
/// the shown precision (2 digits: hundredths, 3: thousandths). Negative times show as 0.
std::string ClockText(float seconds, int fractionDigits);
