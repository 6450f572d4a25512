/*
 * Command-line tool that redraws the segment orders of a range of levels, sets challenge values in
 * the catalogue, or does both in one run. RunLevelGen parses and checks the options, loads the
 * track content, and lets a levelsRandom component in a temporary World do the generating. The
 * results are turned into file text in memory and checked, and the real files are replaced only at
 * the very end. It returns 0 on success, 2 for refused input and 1 when a file cannot be written.
 */
#include "track/LevelGenTool.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <random>

#include "data/CatalogueFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/device/ContentJson.h"
#include "platform/device/DurableFile.h"
#include "track/TrackContent.h"
#include "track/TrackGenerator.h"
#include "track/levelsRandom.h"

namespace {

// Values for --front and --back must be whole multiples of this: 400 passes, 500 is refused. The
// refusal message spells out 200, so change both together.
constexpr int kFlipPoints = 200;

const char* const kUsage =
    "usage: ridgeflip-levelgen --scene N --from I --to J [--min A --max B] [--count C | --random]\n"
    "                          [--front F --back B --time T] [--seed S] [--content DIR]\n";

// Numbers are stored under the option name without its dashes. Being in the map means the option
// was given, so an explicit 0 differs from a missing option, which Get replaces with its fallback.
struct Options {
  std::map<std::string, int> numbers;
  bool random = false;
  std::filesystem::path content;
  bool Has(const std::string& key) const { return numbers.count(key) != 0; }
  int Get(const std::string& key, int fallback) const {
    auto it = numbers.find(key);
    return it == numbers.end() ? fallback : it->second;
  }
};

// Parses the arguments; an error text when they don't make sense.
std::optional<std::string> Parse(const std::vector<std::string>& args, Options& options) {
  // A new numeric option has to be listed here, or it is refused as unknown, and described in
  // kUsage.
  static const char* const numeric[] = {"--scene", "--from",  "--to",   "--min",  "--max",
                                        "--count", "--front", "--back", "--time", "--seed"};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--random") {
      options.random = true;
      continue;
    }
    if (arg == "--content") {
      if (i + 1 >= args.size()) return "--content needs a folder";
      options.content = args[++i];
      continue;
    }
    bool known = false;
    for (const char* name : numeric) known = known || arg == name;
    if (!known) return "unknown option " + arg;
    if (i + 1 >= args.size()) return arg + " needs a number";
    const std::string& text = args[++i];
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12x" is refused, as is a number too large for int.
    // Negative numbers do parse and are left to the range checks in RunLevelGen. When an option is
    // repeated, the last value wins.
    if (error != std::errc{} || end != text.data() + text.size()) {
      return arg + " needs a whole number, not \"" + text + "\"";
    }
    options.numbers[arg.substr(2)] = value;
  }
  return std::nullopt;
}

// Writes a value on a single line with a space after each comma and colon, recursing into objects
// and arrays: {"a":1,"b":[2,3]} becomes {"a": 1, "b": [2, 3]}. Keys go through dump as well, so
// that quotes and special characters are escaped.
std::string Compact(const nlohmann::ordered_json& value) {
  if (value.is_object()) {
    std::string out = "{";
    bool first = true;
    for (const auto& item : value.items()) {
      out += (first ? "" : ", ") + nlohmann::json(item.key()).dump() + ": " + Compact(item.value());
      first = false;
    }
    return out + "}";
  }
  if (value.is_array()) {
    std::string out = "[";
    for (size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + Compact(value[i]);
    return out + "]";
  }
  return value.dump();
}

}  // namespace

// Gives each top-level member its own line and each element of a non-empty top-level array a line
// of its own, with anything deeper kept compact. This way changing one level changes one line of
// the file. The ordered JSON type keeps members in their written order; malformed input makes
// parse throw.
std::string CatalogueLayoutText(const std::string& json) {
  nlohmann::ordered_json root = nlohmann::ordered_json::parse(json);
  std::string out = "{\n";
  size_t member = 0;
  for (const auto& item : root.items()) {
    out += "  " + nlohmann::json(item.key()).dump() + ": ";
    const auto& value = item.value();
    if (value.is_array() && !value.empty()) {
      out += "[\n";
      for (size_t i = 0; i < value.size(); ++i) {
        out += "    " + Compact(value[i]) + (i + 1 < value.size() ? ",\n" : "\n");
      }
      out += "  ]";
    } else {
      out += Compact(value);
    }
    // The counter is raised before the comparison, so only the last member goes without a comma.
    out += ++member < root.size() ? ",\n" : "\n";
  }
  return out + "}\n";
}

int RunLevelGen(const std::vector<std::string>& args, const std::filesystem::path& contentDir,
                std::ostream& out, std::ostream& err) {
  Options options;
  auto refuse = [&](const std::string& why) {
    err << "ridgeflip-levelgen: " << why << "\n" << kUsage;
    return 2;
  };
  // Help is looked for before parsing, so it works even beside options that would be refused.
  for (const std::string& arg : args) {
    if (arg == "--help") {
      out << kUsage;
      return 0;
    }
  }
  if (auto error = Parse(args, options)) return refuse(*error);
  for (const char* required : {"scene", "from", "to"}) {
    if (!options.Has(required)) return refuse(std::string("--") + required + " is required");
  }
  std::filesystem::path content = options.content.empty() ? contentDir : options.content;
  int scene = options.Get("scene", 0), from = options.Get("from", 0), to = options.Get("to", 0);
  if (scene < TrackContent::kFirstRaceScene || scene > TrackContent::kLastRaceScene) {
    return refuse("--scene is a race scene: 1, 2 or 3");
  }
  int levels = int(TrackContent::kLevelsPerScene);
  // The range is half open: --from 0 --to 5 covers positions 0 to 4, which are levels 1 to 5. An
  // empty range is refused too.
  if (from < 0 || to > levels || from >= to) {
    return refuse("--from and --to are list positions with 0 <= I < J <= " +
                  std::to_string(levels) + " (level n is position n - 1)");
  }

  std::optional<TrackContent> tracks;
  try {
    tracks = TrackContent::Load(content);
  } catch (const engine::ContentError& e) {
    return refuse(std::string("the content does not load: ") + e.what());
  }
  int middles = int(tracks->Segments(SegmentKind::Middle).size());

  // The two jobs are independent: any draw option asks for new orders, any challenge option asks
  // for a catalogue change, and one run may do both.
  bool orders = options.random || options.Has("count") || options.Has("min") || options.Has("max");
  bool economy = options.Has("front") || options.Has("back") || options.Has("time");
  if (!orders && !economy) return refuse("nothing to do: give segment draws or challenge values");
  // The default maximum is one past the last segment because draws leave out the maximum: with 12
  // middle segments, 1 and 13 draw from 1 to 12.
  int min = options.Get("min", 1), max = options.Get("max", middles + 1);
  if (orders) {
    // Equal flags mean that both options were given or neither was; exactly one must be chosen.
    if (options.random == options.Has("count")) return refuse("give either --count or --random");
    if (options.Get("count", 0) < 0) return refuse("--count is not negative");
    if (max < min) return refuse("--max is below --min");
    // The highest number that can be drawn: --min 3 --max 6 reaches 5, while equal bounds of 3 and
    // 3 stand for segment 3 itself.
    int highest = max > min ? max - 1 : min;
    if (min < 1 || highest > middles) {
      return refuse("segment numbers " + std::to_string(min) + " to " + std::to_string(highest) +
                    " fall outside the " + std::to_string(middles) +
                    " middle segments (numbers 1 to " + std::to_string(middles) + ")");
    }
  }
  std::filesystem::path catalogueFile = content / "catalogue.json";
  std::optional<GameEconomy> catalogue;
  if (economy) {
    for (const char* required : {"front", "back", "time"}) {
      if (!options.Has(required)) return refuse("--front, --back and --time go together");
    }
    if (scene != 2) return refuse("Challange levels are raced in scene 2");
    for (const char* key : {"front", "back"}) {
      int points = options.Get(key, 0);
      if (points < 0 || points % kFlipPoints != 0) {
        return refuse(std::string("--") + key + " is stunt points: 0 or a multiple of 200");
      }
    }
    if (options.Get("time", 0) < 1) return refuse("--time is a multiplier of 1 or more");
    try {
      catalogue = ReadCatalogue(catalogueFile);
    } catch (const engine::ContentError& e) {
      return refuse(std::string("the catalogue does not load: ") + e.what());
    }
    // The earlier limit on --to comes from the scene's level count; the challenge list has its own
    // length, and the loops below index it directly.
    if (to > int(catalogue->level_detailsChallange.size())) {
      return refuse("the catalogue has " +
                    std::to_string(catalogue->level_detailsChallange.size()) + " Challange levels");
    }
  }

  if (options.Has("seed")) {
    // A given seed makes the draws repeatable, provided the content and other options are the
    // same. A negative seed wraps to unsigned, so -1 becomes 4294967295.
    engine::Random::InitState(uint32_t(options.Get("seed", 0)));
  } else {
    engine::Random::InitState(std::random_device{}());
  }
  engine::World world;
  engine::GameObject* holder = world.CreateObject("LevelDesign");
  auto* generator = holder->AddComponent<TrackGenerator>();
  // The generator gets the scene's existing content first, so GenerateLevel works on the current
  // orders and levels outside the range have something to keep.
  tracks->Configure(*generator, scene);
  auto* design = holder->AddComponent<levelsRandom>();
  design->min = min;
  design->max = max;
  design->totalNumbersToGenerate = options.Get("count", 0);
  design->randomGenerate = options.random;
  design->startinglevels = from;
  design->endingLevels = to;
  design->frontFlipSet = options.Get("front", 0);
  design->backFlipSet = options.Get("back", 0);
  design->timeOffsetMultiplier = options.Get("time", 0);

  std::filesystem::path ordersFile = LevelOrdersFile(content, scene);
  std::string ordersText, catalogueText;
  if (orders) {
    design->GenerateLevel();
    LevelOrders updated = tracks->Orders(scene);
    // Only the predefined orders are taken from the generator; everything else in the scene's
    // orders stays as loaded. CheckOrders then sees the complete result before its text is made.
    updated.predefinedTrackOrders = generator->predefinedTrackOrders;
    tracks->CheckOrders(updated, scene, ordersFile);
    ordersText = LevelOrdersText(updated);
    for (int i = from; i < to; ++i) {
      out << "level " << i + 1 << ": " << updated.predefinedTrackOrders[size_t(i)] << "\n";
    }
  }
  if (economy) {
    // SetEconomy works on the loaded catalogue through this pointer, and the loop below reads the
    // changed records back from it.
    design->Game_Eco = &*catalogue;
    design->SetEconomy();
    std::optional<std::string> text = engine::DurableFile::Read(catalogueFile);
    // The raw JSON is edited instead of being rebuilt from the records, so members other than the
    // four set below keep their values and order.
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(*text);
    for (int i = from; i < to; ++i) {
      const LevelDetailsChallange& record = catalogue->level_detailsChallange[size_t(i)];
      auto& json = root["level_detailsChallange"][size_t(i)];
      json["requiredStunts"] = record.requiredStunts;
      json["requiredStuntsFront"] = record.requiredStuntsFront;
      json["requiredStuntsBack"] = record.requiredStuntsBack;
      json["TimeOffsetMultiplier"] = record.TimeOffsetMultiplier;
      out << "Challange level " << i + 1 << ": front " << record.requiredStuntsFront << ", back "
          << record.requiredStuntsBack << ", time multiplier " << record.TimeOffsetMultiplier
          << "\n";
    }
    catalogueText = CatalogueLayoutText(root.dump());
    // The new catalogue must read back before it replaces the old one.
    std::filesystem::path check = catalogueFile;
    // The trial copy sits beside the real file and goes through the same reader as at load time.
    // It is removed whether or not it reads back.
    check += ".check";
    if (!engine::DurableFile::Write(check, catalogueText)) {
      err << "ridgeflip-levelgen: cannot write " << check << "\n";
      return 1;
    }
    try {
      ReadCatalogue(check);
    } catch (const engine::ContentError& e) {
      std::filesystem::remove(check);
      return refuse(std::string("the changed catalogue would not load: ") + e.what());
    }
    std::filesystem::remove(check);
  }
  // Writing waits until both texts are ready, so input refused by any check above leaves both
  // files as they were.
  if (orders && !engine::DurableFile::Write(ordersFile, ordersText)) {
    err << "ridgeflip-levelgen: cannot write " << ordersFile << "\n";
    return 1;
  }
  if (economy && !engine::DurableFile::Write(catalogueFile, catalogueText)) {
    err << "ridgeflip-levelgen: cannot write " << catalogueFile << "\n";
    return 1;
  }
  return 0;
}
