#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/LocalClock.h"
#include "platform/services/AdServer.h"

/// What the player or a script asked for on the command line.
struct CommandLine {
  bool help = false;
  bool version = false;
  bool info = false;
  bool headless = false;
  bool sandbox = false;
  std::string dataDir;     // empty: the default persistent-data folder
  std::string contentDir;  // empty: found beside the executable
  std::optional<uint32_t> seed;
  std::string screenshot;    // a PNG path, with `at`
  std::optional<double> at;  // game seconds
  // A race: the mode (0 Simple, 1 Challange, 2 Multiplayer), the 1-based level, a bonus level,
  // and a vehicle and rider (0-based) ridden for this run only.
  std::optional<int> mode;
  std::optional<int> level;
  bool bonus = false;
  std::optional<int> vehicle;
  std::optional<int> character;
  // Nothing: the house ad networks fill with their frequency cap, as players meet them.
  std::optional<engine::AdFillMode> ads;
  // The local date and time the run starts at, instead of the device's.
  std::optional<engine::LocalTime> now;
  // A scripted race: the demo driver rides, the run ends after `seconds` of game time at the
  // latest, and a JSON report goes to `report` ("-" for stdout).
  bool autopilot = false;
  std::optional<double> seconds;
  std::string report;
  // A play script driving the game from the menu (a path), and the demo driver's long session
  // through every mode's levels; both report one object per race.
  std::string play;
  bool campaign = false;
};

/// Game seconds a race run lasts at most unless `--seconds` says otherwise.
inline constexpr double kDefaultRaceSeconds = 600;

/// Levels per mode; the level lists hold at most this many.
inline constexpr int kLevelsPerMode = 30;

/// The outcome of reading the arguments: the options, or what was wrong with them.
struct CommandLineResult {
  CommandLine options;
  std::string error;  // empty when the arguments were good
};

/// Reads argv (without the program name).
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

/// The text `--help` prints.
std::string CommandLineHelp();
