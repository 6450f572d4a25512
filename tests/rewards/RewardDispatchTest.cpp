#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "platform/services/AdNetworkA.h"
#include "rewards/AdsTestScene.h"
#include "rewards/RewardedVideoRequest.h"

namespace {

using engine::AdFillMode;
using engine::AdOverlay;
using Type = RewardedAdsManager::RewardedVideoType;

constexpr int kTypes = 11;
constexpr int kLevelNo = 17;

class Granted final : public engine::Behaviour {
 public:
  int count = 0;
  int levelNo = 0;  // the dispatcher's level when granted
};

// How the video a requester asked for ends.
enum class Ending {
  Watched,      // shown to the end
  ClosedEarly,  // the player closes it after 2 s
  NoneFills,    // no network has a video: the request fails
};

struct Way {
  const char* name;
  AdFillMode fill;
  AdNetworks priority;
  Ending ending;
  const char* network;  // the network that shows it
};

const Way kWays[] = {
    {"fill network A watched", AdFillMode::Fill, AdNetworks::NetworkA, Ending::Watched,
     "Network A"},
    {"fill network B watched", AdFillMode::Fill, AdNetworks::NetworkB, Ending::Watched,
     "Network B"},
    {"fail-b watched on network A", AdFillMode::FailB, AdNetworks::NetworkB, Ending::Watched,
     "Network A"},
    {"network A closed early", AdFillMode::Fill, AdNetworks::NetworkA, Ending::ClosedEarly,
     "Network A"},
    {"network B closed early", AdFillMode::Fill, AdNetworks::NetworkB, Ending::ClosedEarly,
     "Network B"},
    {"none fills", AdFillMode::None, AdNetworks::NetworkA, Ending::NoneFills, nullptr},
};

struct Row {
  Type type;
  const char* name;
};

const Row kRows[] = {
    {Type::Revive, "Revive"},
    {Type::Coins2x, "Coins2x"},
    {Type::AllCoins2x, "AllCoins2x"},
    {Type::DailyReward, "DailyReward"},
    {Type::FreeCharacter, "FreeCharacter"},
    {Type::FreeRide, "FreeRide"},
    {Type::FreeLevel, "FreeLevel"},
    {Type::FreeCoins, "FreeCoins"},
    {Type::Refuel, "Refuel"},
    {Type::RewardComplete, "RewardComplete"},
};

struct DispatchCase {
  Row row;
  Way way;
  std::string name;
};

std::vector<DispatchCase> AllCases() {
  std::vector<DispatchCase> cases;
  for (const Row& row : kRows) {
    for (const Way& way : kWays) {
      cases.push_back({row, way, CaseName(std::string(row.name) + " " + way.name)});
    }
  }
  return cases;
}

void PrintTo(const DispatchCase& c, std::ostream* out) {
  *out << c.name;
}

// The receivers a row's video runs: its own, and for a revive the fuel refill too.
std::vector<Type> GrantedBy(Type type) {
  if (type == Type::Revive) return {Type::Revive, Type::Refuel};
  return {type};
}

class RewardDispatchTest : public ::testing::TestWithParam<DispatchCase> {};

// Every row of the dispatch table: a requester asks for its video; the row's receiver runs
// exactly once when the video is watched, and nothing runs when it is closed early or none can
// show; a video that ended without its reward leaves nothing for a later video to pay.
TEST_P(RewardDispatchTest, AWatchedVideoGrantsItsRowOnceAndNothingElseDoes) {
  const DispatchCase& c = GetParam();
  AdsTestScene scene(c.way.fill, c.way.priority);
  std::array<Granted*, kTypes> receivers{};
  for (int t = 1; t < kTypes; ++t) {
    auto* receiver = scene.world.CreateObject("receiver")->AddComponent<Granted>();
    RewardedAdsManager::SetReceiver(Type(t), *receiver, [receiver, &scene] {
      ++receiver->count;
      receiver->levelNo = scene.dispatcher->LevelNo;
    });
    receivers[size_t(t)] = receiver;
  }
  scene.Settle();

  const bool shown = RequestRewardedVideo(c.row.type, kLevelNo);
  ASSERT_EQ(shown, c.way.ending != Ending::NoneFills);
  if (shown) {
    ASSERT_TRUE(AdOverlay::IsShowing());
    EXPECT_EQ(AdOverlay::Showing()->network, std::string(c.way.network));
  }
  scene.WatchFor(c.way.ending == Ending::Watched ? 5 : 2);
  scene.Run(1.1);  // a revive returns to the checkpoint a second later
  EXPECT_EQ(scene.dispatcher->rewardedVideoType, Type::None) << "nothing stays pending";

  // Someone else's video, watched to the end (as the second ad controller shows them), pays
  // nothing that an earlier video left behind.
  scene.Run(1);
  if (c.way.fill != AdFillMode::None) {
    engine::AdNetworkA::Show("rewardedVideo");
    ASSERT_TRUE(AdOverlay::IsShowing());
    scene.WatchFor(5);
    scene.Run(1.1);
  }

  const std::vector<Type> granted =
      c.way.ending == Ending::Watched ? GrantedBy(c.row.type) : std::vector<Type>{};
  for (int t = 1; t < kTypes; ++t) {
    const bool expected = std::find(granted.begin(), granted.end(), Type(t)) != granted.end();
    EXPECT_EQ(receivers[size_t(t)]->count, expected ? 1 : 0) << "receiver " << kRows[t - 1].name;
  }
  if (c.row.type == Type::FreeLevel && c.way.ending == Ending::Watched) {
    EXPECT_EQ(receivers[size_t(Type::FreeLevel)]->levelNo, kLevelNo);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, RewardDispatchTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
