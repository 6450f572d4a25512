#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A local wall-clock date and time, to the microsecond.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// The device's local clock, with one culture-independent text form "YYYY-MM-DD HH:MM:SS".
class LocalClock {
 public:
  /// The current local date and time (the override when one is set).
  static LocalTime Now();
  /// Makes `Now` return this time until cleared with nullopt (tests, `--now`).
  static void SetOverride(std::optional<LocalTime> time);
  /// Moves a set override on by `seconds`, so a run started at a chosen time keeps going with its
  /// own clock (virtual when headless); nothing without an override.
  static void Advance(double seconds);
  /// The earliest date, 0001-01-01 00:00:00, standing for "long ago".
  static LocalTime MinValue();
  /// "YYYY-MM-DD HH:MM:SS"; fractions of a second are dropped.
  static std::string Format(LocalTime time);
  /// "YYYYMMDD-HHMMSS", for file names.
  static std::string FileStamp(LocalTime time);
  /// Reads the form `Format` writes; nullopt when the text is not a valid date and time.
  static std::optional<LocalTime> Parse(std::string_view text);
  /// Seconds from `from` to `to` (negative when `to` is earlier).
  static double SecondsBetween(LocalTime from, LocalTime to);
};

}  // namespace engine
