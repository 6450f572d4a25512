#include "rewards/AdFrequencyCap.h"

#include <string>

#include "data/SettingsKeys.h"
#include "platform/core/Log.h"
#include "platform/device/Settings.h"

namespace {

constexpr int kLongestSeconds = 3600;

int ReadSeconds(engine::IntKey key) {
  const int seconds = engine::Settings::Get(key);
  if (seconds >= 0 && seconds <= kLongestSeconds) return seconds;
  engine::Log::Line(engine::Settings::FilePath().string() + ": " + std::string(key.name) +
                    " must be 0 to " + std::to_string(kLongestSeconds) + " seconds, not " +
                    std::to_string(seconds) + "; using " + std::to_string(key.defaultValue));
  return key.defaultValue;
}

}  // namespace

void ApplyAdFrequencyCap(engine::AdServerSettings& settings) {
  using engine::Settings;
  const bool firstRun = Settings::Get(SettingsKeys::FirstRunStarted) == 0 &&
                        Settings::Get(SettingsKeys::loadfirsttime) == 0;
  if (Settings::Get(SettingsKeys::FirstRunStarted) == 0) {
    Settings::Set(SettingsKeys::FirstRunStarted, 1);
  }
  settings.capSeconds = ReadSeconds(SettingsKeys::AdCapSeconds);
  settings.graceSeconds = firstRun ? ReadSeconds(SettingsKeys::AdFirstRunGraceSeconds) : 0;
}
