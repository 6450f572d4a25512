#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>

namespace {

bool ParseUnsigned(const std::string& text, uint32_t& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size() && !text.empty();
}

bool ParseSeconds(const std::string& text, double& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(out) && out >= 0;
}

// A whole number from `min` to `max`, or an error naming the flag.
std::string ParseRanged(const std::string& flag, const std::string& text, int min, int max,
                        std::optional<int>& out) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value < min ||
      value > max) {
    return flag + " needs a whole number from " + std::to_string(min) + " to " +
           std::to_string(max) + ", not '" + text + "'";
  }
  out = value;
  return {};
}

struct Flag {
  const char* name;
  bool takesValue;
  const char* valueName;
  const char* help;
  // Stores the value; returns an error text or empty.
  std::function<std::string(CommandLine&, const std::string&)> apply;
};

const std::vector<Flag>& Flags() {
  static const std::vector<Flag> flags = {
      {"--help", false, "", "print this help and exit",
       [](CommandLine& o, const std::string&) {
         o.help = true;
         return std::string();
       }},
      {"--version", false, "", "print the version and exit",
       [](CommandLine& o, const std::string&) {
         o.version = true;
         return std::string();
       }},
      {"--info", false, "",
       "load the content and the save file (a first run creates it), print one JSON object, exit",
       [](CommandLine& o, const std::string&) {
         o.info = true;
         return std::string();
       }},
      {"--data-dir", true, "DIR", "the folder of the player's files (save file, settings, log)",
       [](CommandLine& o, const std::string& v) {
         if (v.empty()) return std::string("--data-dir needs a folder");
         o.dataDir = v;
         return std::string();
       }},
      {"--content-dir", true, "DIR", "the game's content folder",
       [](CommandLine& o, const std::string& v) {
         if (v.empty()) return std::string("--content-dir needs a folder");
         o.contentDir = v;
         return std::string();
       }},
      {"--seed", true, "N", "seed of the random generator (0 to 4294967295)",
       [](CommandLine& o, const std::string& v) {
         uint32_t seed;
         if (!ParseUnsigned(v, seed))
           return "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
         o.seed = seed;
         return std::string();
       }},
      {"--headless", false, "", "run without a window or sound, as fast as the CPU allows",
       [](CommandLine& o, const std::string&) {
         o.headless = true;
         return std::string();
       }},
      {"--sandbox", false, "", "open the sandbox scene",
       [](CommandLine& o, const std::string&) {
         o.sandbox = true;
         return std::string();
       }},
      {"--screenshot", true, "FILE", "write the frame at --at seconds as PNG, then quit",
       [](CommandLine& o, const std::string& v) {
         if (v.empty()) return std::string("--screenshot needs a file name");
         o.screenshot = v;
         return std::string();
       }},
      {"--mode", true, "M", "ride a race of mode M: 0 simple, 1 challenge, 2 multiplayer",
       [](CommandLine& o, const std::string& v) { return ParseRanged("--mode", v, 0, 2, o.mode); }},
      {"--level", true, "N", "the race's level, 1 to 30 (with --mode)",
       [](CommandLine& o, const std::string& v) {
         return ParseRanged("--level", v, 1, kLevelsPerMode, o.level);
       }},
      {"--bonus", false, "", "ride a bonus level (with --mode)",
       [](CommandLine& o, const std::string&) {
         o.bonus = true;
         return std::string();
       }},
      {"--vehicle", true, "I",
       "ride vehicle I (0-based) this run only; the garage keeps its choice",
       [](CommandLine& o, const std::string& v) {
         return ParseRanged("--vehicle", v, 0, 1000, o.vehicle);
       }},
      {"--character", true, "I", "ride with rider I (0-based) this run only",
       [](CommandLine& o, const std::string& v) {
         return ParseRanged("--character", v, 0, 1000, o.character);
       }},
      {"--at", true, "SECONDS", "game time of the --screenshot frame",
       [](CommandLine& o, const std::string& v) {
         double s;
         if (!ParseSeconds(v, s))
           return "--at needs a number of seconds of 0 or more, not '" + v + "'";
         o.at = s;
         return std::string();
       }},
      {"--ads", true, "fill|none|fail-b",
       "how the offline ad networks fill. Without --ads, as players meet them: at most one\n"
       "                         interstitial or app-open ad every AdCapSeconds (180 s of play),\n"
       "                         none in the first AdFirstRunGraceSeconds (120 s) of the first\n"
       "                         run on a data folder, rewarded videos always (settings keys).\n"
       "                         fill: every request fills, uncapped (tests, demos); none:\n"
       "                         nothing fills; fail-b: network B never fills, A uncapped",
       [](CommandLine& o, const std::string& v) {
         auto mode = engine::ParseAdFillMode(v);
         if (!mode) return "--ads needs fill, none or fail-b, not '" + v + "'";
         o.ads = *mode;
         return std::string();
       }},
      {"--now", true, "\"YYYY-MM-DD HH:MM:SS\"",
       "start the local clock at this date and time; it then runs with the game's clock\n"
       "(virtual when headless), so daily rewards can be tried across days",
       [](CommandLine& o, const std::string& v) {
         o.now = engine::LocalClock::Parse(v);
         if (!o.now) return "--now needs a date and time as \"YYYY-MM-DD HH:MM:SS\", not '" + v + "'";
         return std::string();
       }},
      {"--autopilot", false, "",
       "the demo driver rides the race (with --mode, --play or --campaign)",
       [](CommandLine& o, const std::string&) {
         o.autopilot = true;
         return std::string();
       }},
      {"--seconds", true, "S",
       "end the race, or a --play or --campaign session, after S seconds\n"
       "                         of game time (default 600)",
       [](CommandLine& o, const std::string& v) {
         double s;
         if (!ParseSeconds(v, s) || s <= 0)
           return "--seconds needs a number of seconds above 0, not '" + v + "'";
         o.seconds = s;
         return std::string();
       }},
      {"--play", true, "FILE",
       "play the game from the menu by the script FILE (see README): button\n"
       "                         presses, keys, clicks, shots, the visible texts and buttons;\n"
       "                         with --autopilot the demo driver rides the races it starts",
       [](CommandLine& o, const std::string& v) {
         if (v.empty()) return std::string("--play needs a script file");
         o.play = v;
         return std::string();
       }},
      {"--campaign", false, "",
       "with --autopilot: the demo driver plays every level of every mode\n"
       "                         in turn, bonus levels included, round and round until --seconds\n"
       "                         (default 600)",
       [](CommandLine& o, const std::string&) {
         o.campaign = true;
         return std::string();
       }},
      {"--report", true, "FILE|-",
       "write the race's outcome as JSON to FILE, or stdout for - (with\n"
       "                         --play or --campaign: one object per race, in order, as an array)",
       [](CommandLine& o, const std::string& v) {
         if (v.empty()) return std::string("--report needs a file name or -");
         o.report = v;
         return std::string();
       }},
  };
  return flags;
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool hasInlineValue = false;
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasInlineValue = true;
    }
    const Flag* flag = nullptr;
    for (const Flag& f : Flags()) {
      if (arg == f.name) flag = &f;
    }
    if (!flag) {
      result.error = "unknown option '" + args[i] + "' (see --help)";
      return result;
    }
    if (flag->takesValue && !hasInlineValue) {
      if (i + 1 >= args.size()) {
        result.error =
            std::string(flag->name) + " needs a value: " + flag->name + " " + flag->valueName;
        return result;
      }
      value = args[++i];
    } else if (!flag->takesValue && hasInlineValue) {
      result.error = std::string(flag->name) + " takes no value";
      return result;
    }
    if (std::string e = flag->apply(result.options, value); !e.empty()) {
      result.error = e;
      return result;
    }
  }
  const CommandLine& o = result.options;
  if (!o.screenshot.empty() && !o.at) result.error = "--screenshot needs --at SECONDS";
  if (o.screenshot.empty() && o.at) result.error = "--at needs --screenshot FILE";
  if (!o.mode && (o.level || o.bonus || o.vehicle || o.character)) {
    result.error = "--level, --bonus, --vehicle and --character need --mode M";
  }
  bool series = !o.play.empty() || o.campaign;
  if (!o.mode && !series && (o.autopilot || o.seconds || !o.report.empty())) {
    result.error = "--autopilot, --seconds and --report need --mode M, --play FILE or --campaign";
  }
  if (o.campaign && !o.autopilot) result.error = "--campaign needs --autopilot";
  if (series && (o.mode || o.info || o.sandbox)) {
    result.error = "--play and --campaign cannot go with --mode, --info or --sandbox";
  }
  if (!o.play.empty() && o.campaign) result.error = "--play cannot go with --campaign";
  if (o.mode && (o.info || o.sandbox)) result.error = "--mode cannot go with --info or --sandbox";
  return result;
}

std::string CommandLineHelp() {
  std::string text =
      "Usage: ridgeflip [options]\n"
      "A side-on motorbike and quad stunt-racing game.\n\nOptions:\n";
  for (const Flag& f : Flags()) {
    std::string left =
        std::string("  ") + f.name + (f.takesValue ? std::string(" ") + f.valueName : "");
    if (left.size() < 24) left.resize(24, ' ');
    text += left + " " + f.help + "\n";
  }
  return text;
}
