#include "platform/device/LocalClock.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

using namespace std::chrono;

std::optional<LocalTime>& Override() {
  static std::optional<LocalTime> time;
  return time;
}

struct Fields {
  int year, month, day, hour, minute, second;
};

Fields Split(LocalTime time) {
  const auto day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{floor<seconds>(time - day)};
  return {int(date.year()),           int(unsigned(date.month())),  int(unsigned(date.day())),
          int(clock.hours().count()), int(clock.minutes().count()), int(clock.seconds().count())};
}

// Reads exactly `width` digits at `pos`.
std::optional<int> Digits(std::string_view text, size_t pos, size_t width) {
  if (pos + width > text.size()) return std::nullopt;
  for (size_t i = pos; i < pos + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  int value = 0;
  std::from_chars(text.data() + pos, text.data() + pos + width, value);
  return value;
}

}  // namespace

LocalTime LocalClock::Now() {
  if (Override()) return *Override();
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto utc = time_point_cast<microseconds>(now).time_since_epoch();
  return LocalTime{utc + std::chrono::seconds{local.tm_gmtoff}};
}

void LocalClock::SetOverride(std::optional<LocalTime> time) {
  Override() = time;
}

void LocalClock::Advance(double seconds) {
  if (Override()) *Override() += round<microseconds>(duration<double>(seconds));
}

LocalTime LocalClock::MinValue() {
  return LocalTime{local_days{year{1} / January / 1}.time_since_epoch()};
}

std::string LocalClock::Format(LocalTime time) {
  const Fields f = Split(time);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour,
                f.minute, f.second);
  return text;
}

std::string LocalClock::FileStamp(LocalTime time) {
  const Fields f = Split(time);
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", f.year, f.month, f.day, f.hour,
                f.minute, f.second);
  return text;
}

std::optional<LocalTime> LocalClock::Parse(std::string_view text) {
  // "YYYY-MM-DD HH:MM:SS": 19 characters, separators at fixed places.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
  const auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
  if (!y || !mo || !d || !h || !mi || !s || *y < 1) return std::nullopt;
  const year_month_day date{year{*y}, month{unsigned(*mo)}, day{unsigned(*d)}};
  if (!date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
  return LocalTime{local_days{date}.time_since_epoch() + hours{*h} + minutes{*mi} + seconds{*s}};
}

double LocalClock::SecondsBetween(LocalTime from, LocalTime to) {
  return duration<double>(to - from).count();
}

}  // namespace engine
