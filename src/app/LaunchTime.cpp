#include "app/LaunchTime.h"

#include <chrono>
#include <cstdlib>

namespace {

using SystemClock = std::chrono::system_clock;

SystemClock::time_point& Launch() {
  static SystemClock::time_point launch = SystemClock::now();
  return launch;
}

}  // namespace

void MarkLaunch() {
  Launch() = SystemClock::now();
  const char* text = std::getenv("RIDGEFLIP_LAUNCHED_AT");
  if (!text || !*text) return;
  char* end = nullptr;
  long long ns = std::strtoll(text, &end, 10);
  // A launch after now or long before it is a stale or wrong value: main()'s start stands.
  SystemClock::time_point given{std::chrono::duration_cast<SystemClock::duration>(
      std::chrono::nanoseconds(ns))};
  if (*end == 0 && given <= Launch() && Launch() - given < std::chrono::seconds(10))
    Launch() = given;
}

double MillisecondsSinceLaunch() {
  return std::chrono::duration<double, std::milli>(SystemClock::now() - Launch()).count();
}
