#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "rewards/RewardedAdsManager.h"

namespace {

using engine::GameObject;
using engine::Time;
using Type = RewardedAdsManager::RewardedVideoType;

class Granted final : public engine::Behaviour {
 public:
  int count = 0;
};

class RewardedAdsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::ClearRecorded(); }
  // A component that grants `type` and counts its grants.
  Granted* Receive(Type type) {
    auto* receiver = world.CreateObject("receiver")->AddComponent<Granted>();
    RewardedAdsManager::SetReceiver(type, *receiver, [receiver] { ++receiver->count; });
    return receiver;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame();
  }

  engine::World world;
  RewardedAdsManager* dispatcher =
      world.CreateObject("RewardedAdsManager")->AddComponent<RewardedAdsManager>();
};

TEST_F(RewardedAdsManagerTest, APendingRewardIsGrantedOnceByItsReceiver) {
  for (const Type type : {Type::Coins2x, Type::Refuel, Type::FreeLevel, Type::RewardComplete}) {
    Granted* receiver = Receive(type);
    Granted* other = Receive(Type::AllCoins2x);
    dispatcher->rewardedVideoType = type;
    dispatcher->RewardGiven();
    dispatcher->RewardGiven();  // the same video reported twice
    EXPECT_EQ(receiver->count, 1) << int(type);
    EXPECT_EQ(other->count, 0) << int(type);
    EXPECT_EQ(dispatcher->rewardedVideoType, Type::None);
  }
}

TEST_F(RewardedAdsManagerTest, WithNothingPendingOrNoReceiverNothingIsGranted) {
  Granted* coins = Receive(Type::Coins2x);
  dispatcher->RewardGiven();
  EXPECT_EQ(coins->count, 0);

  GameObject* gone = coins->gameObject();
  world.Destroy(gone);
  Frames(1);
  dispatcher->rewardedVideoType = Type::Coins2x;
  dispatcher->RewardGiven();  // its receiver went with its scene
  EXPECT_EQ(dispatcher->rewardedVideoType, Type::None);
  dispatcher->rewardedVideoType = Type::DailyReward;
  dispatcher->RewardGiven();  // nobody registered
  EXPECT_EQ(dispatcher->rewardedVideoType, Type::None);
  EXPECT_EQ(engine::Log::Recorded(),
            (std::vector<std::string>{"No receiver for reward Coins2x",
                                      "No receiver for reward DailyReward"}));

  Granted* next = Receive(Type::Coins2x);  // the next race's controller
  dispatcher->rewardedVideoType = Type::Coins2x;
  dispatcher->RewardGiven();
  EXPECT_EQ(next->count, 1);
}

TEST_F(RewardedAdsManagerTest, ReviveRefillsAtOnceAndReturnsToTheCheckpointAGameSecondLater) {
  Granted* revive = Receive(Type::Revive);
  Granted* refill = Receive(Type::Refuel);
  Frames(3);
  dispatcher->rewardedVideoType = Type::Revive;
  dispatcher->RewardGiven();
  EXPECT_EQ(refill->count, 1);
  EXPECT_EQ(revive->count, 0);
  EXPECT_EQ(dispatcher->rewardedVideoType, Type::None);
  Frames(59);
  EXPECT_EQ(revive->count, 0);
  Frames(1);
  EXPECT_EQ(revive->count, 1);
  EXPECT_EQ(refill->count, 1);

  // Game time: a frozen game holds the return back; without a fuel system there is no refill.
  world.Destroy(refill->gameObject());
  Frames(1);
  dispatcher->rewardedVideoType = Type::Revive;
  dispatcher->RewardGiven();
  Time::SetTimeScale(0);
  Frames(120);
  EXPECT_EQ(revive->count, 1);
  Time::SetTimeScale(1);
  Frames(60);
  EXPECT_EQ(revive->count, 2);
}

TEST_F(RewardedAdsManagerTest, TheFirstDispatcherStaysAndALaterOneDestroysItself) {
  EXPECT_EQ(RewardedAdsManager::reward, dispatcher);
  GameObject* later = world.CreateObject("RewardedAdsManager");
  later->AddComponent<RewardedAdsManager>();
  EXPECT_TRUE(later->IsDestroyed());
  EXPECT_EQ(RewardedAdsManager::reward, dispatcher);
  EXPECT_TRUE(dispatcher->gameObject()->IsKept());
}

}  // namespace
