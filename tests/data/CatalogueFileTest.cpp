#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestFolder.h"
#include "data/CatalogueFile.h"
#include "platform/device/ContentJson.h"
#include "platform/device/DurableFile.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const fs::path kRealCatalogue = fs::path(RIDGEFLIP_SOURCE_DIR) / "content" / "catalogue.json";

TEST(CatalogueFileTest, TheGamesCatalogueLoadsAndHoldsItsDesign) {
  const GameEconomy eco = ReadCatalogue(kRealCatalogue);
  ASSERT_EQ(eco.vehicles.size(), 8u);
  ASSERT_EQ(eco.characters.size(), 8u);
  EXPECT_EQ(eco.daily_Rewards.size(), 7u);
  EXPECT_GE(eco.storeItems.size(), 4u);
  EXPECT_EQ(eco.level_details.size(), 30u);
  EXPECT_EQ(eco.level_detailsChallange.size(), 30u);
  EXPECT_EQ(eco.level_detailsMultiplayer.size(), 30u);

  EXPECT_EQ(eco.vehicles[0].Coins_To_Buy, 0);
  EXPECT_EQ(eco.characters[0].Coins_To_Buy, 0);
  EXPECT_EQ(eco.vehicles[0].fuelTime, 100);
  for (size_t i = 1; i < eco.vehicles.size(); ++i) {
    const Vehicles& cheaper = eco.vehicles[i - 1];
    const Vehicles& vehicle = eco.vehicles[i];
    EXPECT_GT(vehicle.Coins_To_Buy, cheaper.Coins_To_Buy) << i;
    EXPECT_GT(vehicle.Gems_To_Buy, cheaper.Gems_To_Buy) << i;
    EXPECT_GT(vehicle.fuelTime, cheaper.fuelTime) << i;
    ASSERT_EQ(vehicle.attributes.size(), 4u);
    float total = 0, cheaperTotal = 0;
    for (size_t a = 0; a < 4; ++a) {
      EXPECT_EQ(vehicle.attributes[a].name, cheaper.attributes[a].name);
      total += vehicle.attributes[a].value;
      cheaperTotal += cheaper.attributes[a].value;
    }
    EXPECT_GT(total, cheaperTotal) << i;
  }
  for (size_t i = 1; i < eco.characters.size(); ++i) {
    EXPECT_GT(eco.characters[i].Coins_To_Buy, eco.characters[i - 1].Coins_To_Buy) << i;
    EXPECT_EQ(eco.characters[i].Characterimage, "portrait_rider" + std::to_string(i + 1));
  }
  EXPECT_TRUE(eco.level_details[0].isTutorial && eco.level_details[1].isTutorial);
  EXPECT_FALSE(eco.level_details[2].isTutorial);
  EXPECT_EQ(eco.level_detailsChallange.front().TimeOffsetMultiplier, 5);
  EXPECT_EQ(eco.level_detailsChallange.back().TimeOffsetMultiplier, 3);
  for (size_t i = 1; i < eco.level_detailsChallange.size(); ++i) {
    const LevelDetailsChallange& easier = eco.level_detailsChallange[i - 1];
    const LevelDetailsChallange& level = eco.level_detailsChallange[i];
    EXPECT_GE(level.requiredStunts, easier.requiredStunts) << i;
    EXPECT_LE(level.TimeOffsetMultiplier, easier.TimeOffsetMultiplier) << i;
  }
  EXPECT_GT(eco.level_detailsChallange.back().requiredStunts,
            eco.level_detailsChallange.front().requiredStunts);
}

// The smallest catalogue that passes every check.
json Valid() {
  return json::parse(R"({
    "vehicles": [
      {"id": 1, "fuelTime": 60, "attributes": [{"name": "Speed", "value": 0.3}],
       "Coins_To_Buy": 0, "Gems_To_Buy": 0},
      {"id": 2, "fuelTime": 70, "levelNumberLimit": 10, "attributes": [],
       "Coins_To_Buy": 500, "Gems_To_Buy": -1}],
    "characters": [{"id": 1, "Character_Name": "Max", "Characterimage": "portrait_rider1",
                    "Coins_To_Buy": 0, "Gems_To_Buy": 0}],
    "daily_Rewards": [{"rewardTilte": "Day 1", "Coins": 100, "Gems": 0}],
    "storeItems": [{"InappTilte": "Bag", "Coins": 10, "Gems": 1, "Characters": [1],
                    "Vehicles": [2], "Price_Diamonds": 5}],
    "level_details": [{"id": 1, "isTutorial": true}],
    "level_detailsChallange": [{"id": 1, "requiredStunts": 3, "requiredStuntsFront": 400,
                                "requiredStuntsBack": 200, "TimeOffsetMultiplier": 12}],
    "level_detailsMultiplayer": [{"id": 1, "Reward_coins": 350}]
  })");
}

class CatalogueFaultTest : public ::testing::Test {
 protected:
  fs::path Write(const std::string& text) {
    const fs::path file = folder / "catalogue.json";
    EXPECT_TRUE(engine::DurableFile::Write(file, text));
    return file;
  }
  TestFolder folder;
};

TEST_F(CatalogueFaultTest, AValidCatalogueLoadsWithItsDefaults) {
  const GameEconomy eco = ReadCatalogue(Write(Valid().dump()));
  EXPECT_EQ(eco.vehicles[1].levelNumberLimit, 10);
  EXPECT_EQ(eco.vehicles[0].levelNumberLimit, 0);
  EXPECT_EQ(eco.vehicles[1].id, 2);
  EXPECT_EQ(eco.level_details[0].Reward_coins, 200);
  EXPECT_EQ(eco.level_detailsMultiplayer[0].Reward_coins, 350);
  EXPECT_EQ(eco.level_detailsChallange[0].requiredStuntsFront, 400);
  EXPECT_FLOAT_EQ(eco.storeItems[0].gemsAmountMultiplyer, 1.0f);
  EXPECT_EQ(eco.storeItems[0].Vehicles, std::vector<int>{2});
}

TEST_F(CatalogueFaultTest, EveryFaultNamesTheFileThePathAndTheProblem) {
  struct Case {
    const char* pointer;  // value to change; its path is the one reported unless `reported`
    json value;           // null removes the value
    const char* reported;
    const char* fault;
  };
  const json eleven = json::array();
  const Case cases[] = {
      {"/vehicles/1/Coins_To_Buy", "cheap", nullptr, "expected an integer"},
      {"/vehicles/1/Coins_To_Buy", 1.5, nullptr, "expected an integer"},
      {"/vehicles/1/Gems_To_Buy", 5000000000LL, nullptr, "32-bit"},
      {"/vehicles/1/id", 5, nullptr, "must be 2"},
      {"/vehicles/0/fuelTime", 0, nullptr, "at least 1"},
      {"/vehicles/0/fuelTime", nullptr, "/vehicles/0", "missing \"fuelTime\""},
      {"/vehicles/0/Coins_to_buy", 1, "/vehicles/0", "unknown key \"Coins_to_buy\""},
      {"/vehicles/0/attributes/0/value", 1.5, nullptr, "from 0 to 1"},
      {"/vehicles", json::array(), nullptr, "at least 1"},
      {"/characters/0/Character_Name", nullptr, "/characters/0", "missing"},
      {"/characters/0/Characterimage", 3, nullptr, "expected a string"},
      {"/daily_Rewards", json::array(), nullptr, "at least 1"},
      {"/storeItems", json::array(), nullptr, "at least 1"},
      {"/storeItems/0/Vehicles/0", 3, nullptr, "no vehicle with id 3"},
      {"/storeItems/0/Characters", json::object(), nullptr, "expected an array"},
      {"/level_details/0/isTutorial", "yes", nullptr, "true or false"},
      {"/level_detailsChallange/0/requiredStuntsFront", 300, nullptr, "multiple of 200"},
      {"/level_detailsChallange/0/requiredStunts", 2, nullptr, "must be 3"},
      {"/level_detailsChallange/0/TimeOffsetMultiplier", 0, nullptr, "at least 1"},
      {"/level_detailsMultiplayer/0/id", 0, nullptr, "must be 1"},
      {"/extra", 1, "", "unknown key \"extra\""},
  };
  for (const Case& c : cases) {
    json catalogue = Valid();
    const json::json_pointer pointer(c.pointer);
    if (c.value.is_null()) {
      catalogue[pointer.parent_pointer()].erase(pointer.back());
    } else {
      catalogue[pointer] = c.value;
    }
    const fs::path file = Write(catalogue.dump());
    try {
      ReadCatalogue(file);
      ADD_FAILURE() << c.pointer << " loaded";
    } catch (const engine::ContentError& error) {
      EXPECT_EQ(error.File(), file) << c.pointer;
      EXPECT_EQ(error.JsonPath(), c.reported ? c.reported : c.pointer) << c.pointer;
      EXPECT_NE(error.Fault().find(c.fault), std::string::npos)
          << c.pointer << ": " << error.what();
      EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
    }
  }
}

TEST_F(CatalogueFaultTest, ListsLongerThanTheMenusAllowAreRefused) {
  const std::pair<const char*, size_t> lists[] = {{"vehicles", 10},
                                                  {"characters", 10},
                                                  {"level_details", 30},
                                                  {"level_detailsChallange", 30},
                                                  {"level_detailsMultiplayer", 30}};
  for (const auto& [key, most] : lists) {
    json catalogue = Valid();
    json& list = catalogue[key];
    for (size_t i = list.size(); i <= most; ++i) {
      json entry = list.back();
      entry["id"] = i + 1;
      list.push_back(entry);
    }
    try {
      ReadCatalogue(Write(catalogue.dump()));
      ADD_FAILURE() << key << " loaded";
    } catch (const engine::ContentError& error) {
      EXPECT_EQ(error.JsonPath(), std::string("/") + key);
      EXPECT_NE(error.Fault().find("more than " + std::to_string(most)), std::string::npos);
    }
    list.erase(list.size() - 1);  // at the limit it loads
    EXPECT_NO_THROW(ReadCatalogue(Write(catalogue.dump()))) << key;
  }
}

TEST_F(CatalogueFaultTest, AMissingOrMalformedFileIsAFaultOfTheWholeFile) {
  // A number too large for any type is malformed too, not an exception out of the loader.
  for (const char* text : {"", "{\"vehicles\": [", "[]", "{\"vehicles\": [1e400]}"}) {
    const fs::path file = Write(text);
    try {
      ReadCatalogue(file);
      ADD_FAILURE() << text;
    } catch (const engine::ContentError& error) {
      EXPECT_EQ(error.JsonPath(), "") << text;
    }
  }
  EXPECT_THROW(ReadCatalogue(folder / "absent.json"), engine::ContentError);
}

}  // namespace
