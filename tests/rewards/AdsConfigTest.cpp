#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestFolder.h"
#include "platform/device/ContentJson.h"
#include "platform/device/DurableFile.h"
#include "rewards/AdsConfig.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const fs::path kRealConfig = fs::path(RIDGEFLIP_SOURCE_DIR) / "content" / "ads.json";

TEST(AdsConfigTest, TheGamesConfigurationLoads) {
  const AdsConfig config = ReadAdsConfig(kRealConfig);
  EXPECT_FALSE(config.ids.networkAGameId.empty());
  EXPECT_NE(config.ids.networkAInterstitialPlacement, config.ids.networkARewardedPlacement);
  EXPECT_FALSE(config.ids.testDeviceIds.empty());
  EXPECT_LE(config.loadSecondsMin, config.loadSecondsMax);
  const engine::AdServerSettings server = config.ServerSettings(engine::AdFillMode::FailB);
  EXPECT_EQ(server.fill, engine::AdFillMode::FailB);
  ASSERT_EQ(server.networkAPlacements.size(), 2u);
  EXPECT_FALSE(server.networkAPlacements[0].rewarded);
  EXPECT_EQ(server.networkAPlacements[1].id, config.ids.networkARewardedPlacement);
  EXPECT_TRUE(server.networkAPlacements[1].rewarded);
}

TEST(AdsConfigTest, EveryFaultNamesTheFileThePathAndTheProblem) {
  struct Case {
    const char* pointer;  // value to change; its path is the one reported unless `reported`
    json value;           // null removes the value
    const char* reported;
    const char* fault;
  };
  const Case cases[] = {
      {"/TestMode", "yes", nullptr, "true or false"},
      {"/InterstitialPriority", "NetworkC", nullptr, "\"NetworkA\" or \"NetworkB\""},
      {"/RewardedPriority", nullptr, "", "missing \"RewardedPriority\""},
      {"/loadSeconds/min", -1, nullptr, "negative"},
      {"/loadSeconds/max", 0.1, nullptr, "below min"},
      {"/networkA/gameId", "", nullptr, "empty"},
      {"/networkA/rewardedPlacement", "video", nullptr, "differ"},
      {"/networkA/placement", "x", "/networkA", "unknown key \"placement\""},
      {"/networkB/rewarded", json::array({"r1", "r2"}), nullptr, "exactly 3"},
      {"/networkB/bigBanner/2", "", nullptr, "empty"},
      {"/networkB/banner/0", 7, nullptr, "expected a string"},
      {"/networkB/appOpen", nullptr, "/networkB", "missing \"appOpen\""},
      {"/networkB/testDeviceIds", "device", nullptr, "expected an array"},
      {"/Testmode", true, "", "unknown key \"Testmode\""},
  };
  TestFolder folder;
  const json valid = json::parse(*engine::DurableFile::Read(kRealConfig));
  for (const Case& c : cases) {
    json config = valid;
    const json::json_pointer pointer(c.pointer);
    if (c.value.is_null()) {
      config[pointer.parent_pointer()].erase(pointer.back());
    } else {
      config[pointer] = c.value;
    }
    const fs::path file = folder / "ads.json";
    ASSERT_TRUE(engine::DurableFile::Write(file, config.dump()));
    try {
      ReadAdsConfig(file);
      ADD_FAILURE() << c.pointer << " loaded";
    } catch (const engine::ContentError& error) {
      EXPECT_EQ(error.File(), file) << c.pointer;
      EXPECT_EQ(error.JsonPath(), c.reported ? c.reported : c.pointer) << c.pointer;
      EXPECT_NE(error.Fault().find(c.fault), std::string::npos)
          << c.pointer << ": " << error.what();
    }
  }
}

}  // namespace
