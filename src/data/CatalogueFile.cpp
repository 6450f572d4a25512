/*
 * Reads the JSON catalogue into a GameEconomy and checks values as it goes, so a caller gets a
 * complete, consistent catalogue or an exception. ReadCatalogue takes the top-level lists in a
 * fixed order and hands each to ReadList, which calls one record reader per entry. Store packs
 * refer to riders and vehicles by id, so those two lists must be filled before storeItems is read.
 * Where records carry an id, it must equal their 1-based place in the list, which lets other code
 * find a record at index id - 1.
 */
#include "data/CatalogueFile.h"

#include <cstdint>
#include <string>

#include "platform/device/ContentJson.h"
#include "platform/device/Paths.h"

namespace {

using engine::ContentNode;

// Stunt points of one flip.
constexpr int kFlipPoints = 200;

// Zero passes. Fail throws, so the return is reached only with a valid value.
int NonNegative(const ContentNode& node) {
  const int value = node.Int();
  if (value < 0) node.Fail("must not be negative");
  return value;
}

int Positive(const ContentNode& node) {
  const int value = node.Int();
  if (value < 1) node.Fail("must be at least 1");
  return value;
}

// The list under `key` with between `least` and `most` entries.
ContentNode List(const ContentNode& root, const char* key, size_t least, size_t most) {
  const ContentNode list = root.At(key);
  if (list.Size() < least) list.Fail("needs at least " + std::to_string(least) + " entries");
  if (list.Size() > most) list.Fail("holds more than " + std::to_string(most) + " entries");
  return list;
}

// The entry at index 4 must carry id 5. The save file addresses records by id and finds them at id
// - 1, so a gap or a swap here would tie saved progress to the wrong record.
void CheckId(const ContentNode& record, size_t index) {
  const ContentNode id = record.At("id");
  if (id.Int() != int(index) + 1) {
    id.Fail("must be " + std::to_string(index + 1) + ", the record's 1-based position");
  }
}

// Checks each id against the size of a list read earlier. An empty list passes, and repeated ids
// are kept as they stand.
std::vector<int> Ids(const ContentNode& list, size_t count, const char* what) {
  std::vector<int> ids;
  for (size_t i = 0; i < list.Size(); ++i) {
    const ContentNode id = list.At(i);
    ids.push_back(id.Int());
    // The test for values below 1 comes first, so a negative id is never converted to size_t,
    // where it would turn into a huge number.
    if (ids.back() < 1 || size_t(ids.back()) > count) {
      id.Fail("no " + std::string(what) + " with id " + std::to_string(ids.back()));
    }
  }
  return ids;
}

Vehicles ReadVehicle(const ContentNode& node, size_t index) {
  // Lists the optional keys as well as the required ones; a new field needs its key added here
  // too.
  node.AllowOnly(
      {"id", "fuelTime", "levelNumberLimit", "attributes", "Coins_To_Buy", "Gems_To_Buy"});
  CheckId(node, index);
  Vehicles vehicle;
  vehicle.id = int(index) + 1;
  vehicle.fuelTime = Positive(node.At("fuelTime"));
  // Without the key the vehicle keeps the default of its type.
  if (const auto limit = node.Find("levelNumberLimit"))
    vehicle.levelNumberLimit = NonNegative(*limit);
  const ContentNode attributes = node.At("attributes");
  for (size_t i = 0; i < attributes.Size(); ++i) {
    const ContentNode bar = attributes.At(i);
    bar.AllowOnly({"name", "value"});
    Vehicles::Attribute attribute{bar.At("name").String(), bar.At("value").Float()};
    // Both ends are valid: 0 and 1 pass.
    if (attribute.value < 0 || attribute.value > 1) bar.At("value").Fail("must be from 0 to 1");
    vehicle.attributes.push_back(std::move(attribute));
  }
  vehicle.Coins_To_Buy = node.At("Coins_To_Buy").Int();
  vehicle.Gems_To_Buy = node.At("Gems_To_Buy").Int();
  return vehicle;
}

Character ReadCharacter(const ContentNode& node, size_t index) {
  node.AllowOnly({"id", "Character_Name", "Characterimage", "Coins_To_Buy", "Gems_To_Buy"});
  CheckId(node, index);
  Character character;
  character.id = int(index) + 1;
  character.Character_Name = node.At("Character_Name").String();
  character.Characterimage = node.At("Characterimage").String();
  // Prices get no lower limit, because a value below 1 marks the rider as not for sale in that
  // currency.
  character.Coins_To_Buy = node.At("Coins_To_Buy").Int();
  character.Gems_To_Buy = node.At("Gems_To_Buy").Int();
  return character;
}

DailyReward ReadDailyReward(const ContentNode& node) {
  node.AllowOnly({"rewardTilte", "Coins", "Gems"});
  // The values fill DailyReward by position, so their order must follow the order of the struct's
  // fields.
  return {node.At("rewardTilte").String(), NonNegative(node.At("Coins")),
          NonNegative(node.At("Gems"))};
}

// Takes the partly filled catalogue to check the pack's ids against the riders and vehicles
// already in it.
InAppPack ReadPack(const ContentNode& node, const GameEconomy& catalogue) {
  node.AllowOnly({"InappTilte", "Coins", "Gems", "Characters", "Vehicles", "Price_Diamonds",
                  "gemsAmountMultiplyer"});
  InAppPack pack;
  pack.InappTilte = node.At("InappTilte").String();
  pack.Coins = NonNegative(node.At("Coins"));
  pack.Gems = NonNegative(node.At("Gems"));
  pack.Characters = Ids(node.At("Characters"), catalogue.characters.size(), "rider");
  pack.Vehicles = Ids(node.At("Vehicles"), catalogue.vehicles.size(), "vehicle");
  pack.Price_Diamonds = NonNegative(node.At("Price_Diamonds"));
  // A missing multiplier counts as 1, so the check below can fail only when the key is there, and
  // At can then point to it.
  pack.gemsAmountMultiplyer = node.FloatOr("gemsAmountMultiplyer", 1);
  if (pack.gemsAmountMultiplyer < 0) node.At("gemsAmountMultiplyer").Fail("must not be negative");
  return pack;
}

// Simple and Multiplayer levels share one shape.
template <typename Level>
Level ReadLevel(const ContentNode& node, size_t index) {
  node.AllowOnly({"id", "Reward_coins", "isTutorial"});
  CheckId(node, index);
  Level level;
  level.id = int(index) + 1;
  if (const auto reward = node.Find("Reward_coins")) level.Reward_coins = NonNegative(*reward);
  level.isTutorial = node.BoolOr("isTutorial", false);
  return level;
}

LevelDetailsChallange ReadChallange(const ContentNode& node, size_t index) {
  node.AllowOnly({"id", "Reward_coins", "requiredStunts", "requiredStuntsFront",
                  "requiredStuntsBack", "TimeOffsetMultiplier"});
  CheckId(node, index);
  LevelDetailsChallange level;
  level.id = int(index) + 1;
  if (const auto reward = node.Find("Reward_coins")) level.Reward_coins = NonNegative(*reward);
  // Each direction is checked alone: 300 front and 100 back add up to two whole flips, yet neither
  // is a whole number of flips.
  for (const char* key : {"requiredStuntsFront", "requiredStuntsBack"}) {
    const ContentNode points = node.At(key);
    if (NonNegative(points) % kFlipPoints != 0)
      points.Fail("must be a multiple of 200 stunt points");
  }
  level.requiredStuntsFront = node.At("requiredStuntsFront").Int();
  level.requiredStuntsBack = node.At("requiredStuntsBack").Int();
  level.requiredStunts = node.At("requiredStunts").Int();
  // Front 400 and back 200 give (400 + 200) / 200 = 3, so requiredStunts must be 3. It needs no
  // sign check of its own, since it has to equal this count.
  const int flips = (level.requiredStuntsFront + level.requiredStuntsBack) / kFlipPoints;
  if (level.requiredStunts != flips) {
    node.At("requiredStunts")
        .Fail("must be " + std::to_string(flips) +
              ", the flips the front and back points add up to");
  }
  if (const auto multiplier = node.Find("TimeOffsetMultiplier")) {
    level.TimeOffsetMultiplier = Positive(*multiplier);
  }
  return level;
}

// Appends one record per entry and passes the index on for the id check. At least one entry is
// required, so an empty list stops the load.
template <typename Record, typename Read>
void ReadList(const ContentNode& root, const char* key, size_t most, std::vector<Record>& out,
              Read read) {
  const ContentNode list = List(root, key, 1, most);
  for (size_t i = 0; i < list.Size(); ++i) out.push_back(read(list.At(i), i));
}

}  // namespace

std::filesystem::path CatalogueFilePath() {
  return engine::Paths::ContentPath() / "catalogue.json";
}

GameEconomy ReadCatalogue(const std::filesystem::path& file) {
  const engine::ContentDocument document(file);
  const ContentNode root = document.Root();
  root.AllowOnly({"vehicles", "characters", "daily_Rewards", "storeItems", "level_details",
                  "level_detailsChallange", "level_detailsMultiplayer"});
  GameEconomy catalogue;
  ReadList(root, "vehicles", kMaxVehicles, catalogue.vehicles, ReadVehicle);
  ReadList(root, "characters", kMaxCharacters, catalogue.characters, ReadCharacter);
  // Daily rewards have no id, so the index is dropped. SIZE_MAX means the list has no upper limit.
  ReadList(root, "daily_Rewards", SIZE_MAX, catalogue.daily_Rewards,
           [](const ContentNode& node, size_t) { return ReadDailyReward(node); });
  // The catalogue is captured by reference, so ReadPack sees the riders and vehicles filled in
  // above.
  ReadList(root, "storeItems", SIZE_MAX, catalogue.storeItems,
           [&](const ContentNode& node, size_t) { return ReadPack(node, catalogue); });
  ReadList(root, "level_details", kMaxLevelsPerMode, catalogue.level_details,
           ReadLevel<LevelDetails>);
  ReadList(root, "level_detailsChallange", kMaxLevelsPerMode, catalogue.level_detailsChallange,
           ReadChallange);
  ReadList(root, "level_detailsMultiplayer", kMaxLevelsPerMode, catalogue.level_detailsMultiplayer,
           ReadLevel<LevelDetailsMultiplayer>);
  return catalogue;
}
