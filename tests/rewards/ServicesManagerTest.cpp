#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/services/AdNetworkA.h"
#include "platform/services/BannerView.h"
#include "rewards/AdsTestScene.h"

namespace {

using engine::AdFillMode;
using engine::AdFormat;
using engine::AdOverlay;
using Type = RewardedAdsManager::RewardedVideoType;

class Granted final : public engine::Behaviour {
 public:
  int count = 0;
};

Granted* ReceiveCoins(AdsTestScene& scene) {
  auto* receiver = scene.world.CreateObject("receiver")->AddComponent<Granted>();
  RewardedAdsManager::SetReceiver(Type::Coins2x, *receiver, [receiver] { ++receiver->count; });
  scene.dispatcher->rewardedVideoType = Type::Coins2x;
  return receiver;
}

TEST(ServicesManagerTest, ARequestShowsThePriorityNetworkThenTheOtherAndNothingWhenNeitherHasOne) {
  struct Case {
    AdNetworks priority;
    AdFillMode fill;
    bool networkAServes;
    std::optional<std::string> shown;
  };
  const auto A = AdNetworks::NetworkA, B = AdNetworks::NetworkB;
  const Case cases[] = {
      {A, AdFillMode::Fill, true, "Network A"},  {B, AdFillMode::Fill, true, "Network B"},
      {A, AdFillMode::FailB, true, "Network A"}, {B, AdFillMode::FailB, true, "Network A"},
      {A, AdFillMode::Fill, false, "Network B"}, {B, AdFillMode::Fill, false, "Network B"},
      {A, AdFillMode::None, true, std::nullopt}, {B, AdFillMode::None, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("priority " + std::to_string(int(c.priority)) + ", fill " +
                 std::to_string(int(c.fill)) + (c.networkAServes ? "" : ", network A empty"));
    AdsTestScene scene(c.fill, c.priority, c.networkAServes);
    scene.Settle();
    ASSERT_FALSE(AdOverlay::IsShowing());
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
      if (format == AdFormat::Interstitial) {
        scene.services->RequestInterstitial();
      } else {
        scene.services->RequestRewarded();
      }
      if (!c.shown) {
        EXPECT_FALSE(AdOverlay::IsShowing());
        continue;
      }
      ASSERT_TRUE(AdOverlay::IsShowing());
      EXPECT_EQ(AdOverlay::Showing()->network, *c.shown);
      EXPECT_EQ(AdOverlay::Showing()->format, format);
      scene.WatchFor(5);
    }
  }
}

TEST(ServicesManagerTest, ThreeFailedRewardedUnitsMeanNoVideoAndNoMoreLoads) {
  AdsTestScene scene(AdFillMode::None);
  scene.Run(1.1);
  EXPECT_EQ(scene.services->CurrentRewarded, 1);
  EXPECT_FALSE(scene.services->notAvailable);
  scene.Run(1);
  EXPECT_EQ(scene.services->CurrentRewarded, 2);
  EXPECT_FALSE(scene.services->notAvailable);
  scene.Run(1);
  EXPECT_EQ(scene.services->CurrentRewarded, 0);
  EXPECT_TRUE(scene.services->notAvailable);
  EXPECT_EQ(AdsTestScene::LogLines("Failed to load rewarded ad of id 2: No fill."), 1);

  scene.Run(10);
  EXPECT_EQ(AdsTestScene::LogLines("Failed to load rewarded ad"), 3);
  EXPECT_EQ(AdsTestScene::LogLines("Failed to load app open ad"), 3);
  EXPECT_EQ(AdsTestScene::LogLines("Failed to load interstitial ad"), 3);
  EXPECT_EQ(engine::AdServer::LoadsUnderWay(), 0u);
  EXPECT_TRUE(scene.services->notAvailable);
}

TEST(ServicesManagerTest, AFailingNetworkBDoesNotHideNetworkAVideos) {
  AdsTestScene scene(AdFillMode::FailB);
  scene.Run(3.1);
  EXPECT_EQ(AdsTestScene::LogLines("Failed to load rewarded ad of id 2"), 1);
  EXPECT_FALSE(scene.services->notAvailable) << "network A's rewarded placement is ready";
  scene.services->notAvailable = true;
  scene.services->OnNetworkAAdsReady("video");
  EXPECT_TRUE(scene.services->notAvailable) << "an interstitial is no video";
  scene.services->OnNetworkAAdsReady("rewardedVideo");
  EXPECT_FALSE(scene.services->notAvailable);
  scene.Run(5);
  EXPECT_EQ(AdsTestScene::LogLines("Failed to load rewarded ad"), 3) << "network B waits";

  Granted* coins = ReceiveCoins(scene);
  scene.services->RequestRewarded();
  ASSERT_TRUE(AdOverlay::IsShowing());
  scene.WatchFor(5);
  EXPECT_EQ(coins->count, 1);
  scene.Run(1);
  EXPECT_EQ(AdsTestScene::LogLines("Failed to load rewarded ad"), 4)
      << "a finished network-A video starts network B's rewarded waterfall again";
}

TEST(ServicesManagerTest, ANetworkAVideoGrantsOnlyWhenWatchedToTheEndAndKeepsNetworkBsVideo) {
  const std::pair<double, int> cases[] = {{5.0, 1}, {4.5, 0}};  // seconds watched, grants
  for (const auto& [seconds, grants] : cases) {
    SCOPED_TRACE(seconds);
    AdsTestScene scene(AdFillMode::Fill);
    scene.Settle();
    const engine::RewardedAd* loaded = scene.services->rewarded.get();
    ASSERT_TRUE(loaded && loaded->IsLoaded());
    Granted* coins = ReceiveCoins(scene);
    scene.services->RequestRewarded();
    EXPECT_EQ(AdOverlay::Showing()->network, "Network A");
    scene.WatchFor(seconds);
    EXPECT_EQ(coins->count, grants);
    EXPECT_EQ(scene.dispatcher->rewardedVideoType, Type::None) << "watched or not, it is over";
    EXPECT_EQ(scene.services->rewarded.get(), loaded) << "a ready video is not thrown away";
    EXPECT_TRUE(scene.services->rewarded->IsLoaded());
  }
}

TEST(ServicesManagerTest, ANetworkAVideoThatFailsToShowFallsBackToNetworkBOrLosesItsReward) {
  const std::pair<const char*, AdFillMode> cases[] = {{"network B has one", AdFillMode::Fill},
                                                      {"network B has none", AdFillMode::FailB}};
  for (const auto& [name, fill] : cases) {
    SCOPED_TRACE(name);
    AdsTestScene scene(fill);
    scene.Run(3.1);  // past network B's waterfall
    AdOverlay::Close();
    scene.Run(1.0 / 60);
    Granted* coins = ReceiveCoins(scene);
    scene.services->OnNetworkAAdsDidFinish("rewardedVideo", engine::ShowResult::Failed);
    const bool fallback = fill == AdFillMode::Fill;
    ASSERT_EQ(AdOverlay::IsShowing(), fallback);
    if (fallback) {
      EXPECT_EQ(AdOverlay::Showing()->network, "Network B");
      scene.WatchFor(5);
    }
    EXPECT_EQ(coins->count, fallback ? 1 : 0);
    EXPECT_EQ(scene.dispatcher->rewardedVideoType, Type::None);
  }
}

TEST(ServicesManagerTest, ANetworkBVideoClosedEarlyPaysNothingAndTheNextOneLoads) {
  AdsTestScene scene(AdFillMode::Fill, AdNetworks::NetworkB, false);
  scene.Settle();
  Granted* coins = ReceiveCoins(scene);
  ASSERT_TRUE(scene.services->RequestRewarded());
  scene.WatchFor(4.9);
  EXPECT_EQ(coins->count, 0);
  EXPECT_EQ(scene.dispatcher->rewardedVideoType, Type::None);
  EXPECT_EQ(AdsTestScene::LogLines("Reward Coins2x not earned"), 1);
  scene.Run(1);
  ASSERT_TRUE(scene.services->rewarded->IsLoaded()) << "without it no video would be left";
  scene.dispatcher->rewardedVideoType = Type::Coins2x;
  ASSERT_TRUE(scene.services->RequestRewarded());
  scene.WatchFor(5);
  EXPECT_EQ(coins->count, 1);
}

TEST(ServicesManagerTest, ANetworkBRewardGrantsAndLoadsTheNextVideo) {
  AdsTestScene scene(AdFillMode::Fill, AdNetworks::NetworkB, false);
  scene.Settle();
  Granted* coins = ReceiveCoins(scene);
  scene.services->RequestRewarded();
  EXPECT_EQ(AdOverlay::Showing()->network, "Network B");
  scene.services->notAvailable = true;  // as if an earlier round had failed
  scene.WatchFor(5);
  EXPECT_EQ(coins->count, 1);
  EXPECT_EQ(AdsTestScene::LogLines("Loaded rewarded ad of id 0"), 1);
  EXPECT_TRUE(scene.services->notAvailable);
  scene.Run(1);
  EXPECT_EQ(AdsTestScene::LogLines("Loaded rewarded ad of id 0"), 2);
  EXPECT_FALSE(scene.services->notAvailable) << "a loaded video is available";

  scene.services->RequestInterstitial();
  EXPECT_EQ(AdOverlay::Showing()->network, "Network B");
  scene.WatchFor(2);
  scene.Run(1);
  EXPECT_EQ(AdsTestScene::LogLines("Loaded interstitial ad of id 0"), 2)
      << "an opened interstitial loads the next";
}

TEST(ServicesManagerTest, TheAppOpenAdShowsAtStartOrGivesUpAfterThreeUnits) {
  {
    AdsTestScene scene(AdFillMode::Fill);
    scene.Run(1.1);
    ASSERT_TRUE(AdOverlay::IsShowing());
    EXPECT_EQ(AdOverlay::Showing()->format, AdFormat::AppOpen);
    scene.WatchFor(2);
    EXPECT_EQ(AdsTestScene::LogLines("Displayed app open ad of id 0"), 1);
    EXPECT_EQ(AdsTestScene::LogLines("Recorded ad impression"), 1);
    EXPECT_EQ(AdsTestScene::LogLines("Received paid event. (currency: USD, value: 0"), 1);
    EXPECT_EQ(AdsTestScene::LogLines("Closed app open ad"), 1);
  }
  AdsTestScene scene(AdFillMode::None);
  scene.Run(10);
  EXPECT_EQ(AdsTestScene::LogLines("Failed to load app open ad of id "), 3);
  EXPECT_EQ(scene.services->CurrentAppOpen, 0);
  EXPECT_FALSE(AdOverlay::IsShowing());
}

struct DisplayCase {
  const char* name;
  AdNetworks priority;
  void (*show)(ServicesManager&);
  const char* line;
};

void PrintTo(const DisplayCase& c, std::ostream* out) {
  *out << c.name;
}

const DisplayCase kDisplayCases[] = {
    {"NetworkBInterstitial", AdNetworks::NetworkB,
     [](ServicesManager& s) { s.RequestInterstitial(); }, "Displayed interstitial ad of id 0"},
    {"NetworkBRewarded", AdNetworks::NetworkB, [](ServicesManager& s) { s.RequestRewarded(); },
     "Displayed rewarded ad of id 0"},
    {"NetworkAInterstitial", AdNetworks::NetworkA,
     [](ServicesManager& s) { s.RequestInterstitial(); },
     "Displayed interstitial ad of network A placement video"},
    {"NetworkARewarded", AdNetworks::NetworkA, [](ServicesManager& s) { s.RequestRewarded(); },
     "Displayed rewarded ad of network A placement rewardedVideo"},
    {"BigBanner", AdNetworks::NetworkA, [](ServicesManager& s) { s.RequestBigBannerNetworkB(); },
     "Displayed big banner ad of id 0"},
    {"BottomBanner", AdNetworks::NetworkA,
     [](ServicesManager& s) { s.RequestBottomBannerNetworkB(); },
     "Displayed bottom banner ad of id 0"},
};

class DisplayLogTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayLogTest, EveryPromotionShownWritesOneDisplayedLine) {
  const DisplayCase& c = GetParam();
  AdsTestScene scene(AdFillMode::Fill, c.priority);
  scene.Settle();
  ASSERT_EQ(AdsTestScene::LogLines("Displayed "), 1) << "the app-open ad at start";
  c.show(*scene.services);
  scene.WatchFor(5);
  scene.Run(1);
  EXPECT_EQ(AdsTestScene::LogLines(c.line), 1);
  EXPECT_EQ(AdsTestScene::LogLines("Displayed "), 2) << "one line for the one shown";
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayLogTest, ::testing::ValuesIn(kDisplayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ServicesManagerTest, TheFirstRunsGraceIsANoFillToEveryFullScreenCallerButNotToVideos) {
  for (const AdNetworks priority : {AdNetworks::NetworkA, AdNetworks::NetworkB}) {
    SCOPED_TRACE(priority == AdNetworks::NetworkA ? "network A first" : "network B first");
    AdsTestScene scene(AdFillMode::Fill, priority, true, 180, 120);
    scene.Run(10);
    EXPECT_FALSE(AdOverlay::IsShowing()) << "no app-open ad: straight to the menu";
    EXPECT_EQ(AdsTestScene::LogLines("Failed to load app open ad of id "), 3);
    EXPECT_EQ(AdsTestScene::LogLines("Failed to load app open ad of id 2: No fill."), 1);
    scene.services->RequestInterstitial();
    EXPECT_FALSE(AdOverlay::IsShowing()) << "both networks answer without an ad";
    scene.services->RequestRewarded();
    ASSERT_TRUE(AdOverlay::IsShowing()) << "the player asked for this one";
    scene.WatchFor(5);
    scene.Run(110);
    scene.services->RequestInterstitial();
    EXPECT_TRUE(AdOverlay::IsShowing()) << "past the grace, the ad loaded in it shows";
    scene.WatchFor(2);
    EXPECT_EQ(AdsTestScene::LogLines("Displayed interstitial ad of "), 1);
  }
}

TEST(ServicesManagerTest, BannersWalkTheirUnitsAndStopAfterTheThird) {
  using engine::BannerView;
  {
    AdsTestScene scene(AdFillMode::Fill);
    scene.Settle();
    scene.services->RequestBottomBannerNetworkB();
    EXPECT_TRUE(BannerView::Visible().empty()) << "hidden until loaded";
    scene.services->RequestBigBannerNetworkB();
    scene.Run(1);
    ASSERT_EQ(BannerView::Visible().size(), 2u);
    EXPECT_EQ(scene.services->bottomBanner->position(), engine::AdPosition::Top);
    EXPECT_EQ(scene.services->bigBanner->size(), engine::AdSize::MediumRectangle);
    scene.services->HideAllBannerViews();
    EXPECT_TRUE(BannerView::Visible().empty());
  }
  AdsTestScene scene(AdFillMode::FailB);
  scene.Settle();
  scene.services->RequestBigBannerNetworkB();
  scene.Run(10);
  EXPECT_EQ(AdsTestScene::LogLines("Failed to load big banner ad of id "), 3);
  EXPECT_EQ(AdsTestScene::LogLines("Failed to load big banner ad of id 2: No fill."), 1);
  EXPECT_EQ(scene.services->CurrentBigBanner, 0);
  EXPECT_TRUE(BannerView::Visible().empty());
  scene.services->RequestBigBannerNetworkB();
  scene.Run(1);
  EXPECT_EQ(AdsTestScene::LogLines("Failed to load big banner ad of id 0"), 2)
      << "the next request starts over";
}

TEST(ServicesManagerTest, TheFirstServiceStaysAcrossScenesAndALaterOneGoes) {
  AdsTestScene scene(AdFillMode::Fill);
  for (int i = 0; i < 2; ++i) {
    scene.world.scenes().Register(i, "scene" + std::to_string(i), [](engine::World& w) {
      w.CreateObject("ServicesManager")->AddComponent<ServicesManager>();
      w.CreateObject("RewardedAdsManager")->AddComponent<RewardedAdsManager>();
    });
  }
  scene.world.scenes().LoadScene(1);
  scene.Settle();
  EXPECT_EQ(ServicesManager::instance, scene.services);
  EXPECT_EQ(RewardedAdsManager::reward, scene.dispatcher);
  int services = 0, dispatchers = 0;
  for (engine::GameObject* object : scene.world.Objects()) {
    services += object->GetComponent<ServicesManager>() != nullptr;
    dispatchers += object->GetComponent<RewardedAdsManager>() != nullptr;
  }
  EXPECT_EQ(services, 1);
  EXPECT_EQ(dispatchers, 1);
  EXPECT_EQ(AdsTestScene::LogLines("Loaded rewarded ad of id 0"), 1) << "one service loads";
  scene.services->RequestRewarded();
  EXPECT_TRUE(AdOverlay::IsShowing()) << "the kept service still works";
}

}  // namespace
