#include <gtest/gtest.h>

#include "data/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/device/Settings.h"
#include "platform/services/AdOverlay.h"
#include "rewards/AdsCall.h"
#include "rewards/AdsController.h"
#include "rewards/AdsTestScene.h"

namespace {

using engine::AdFormat;
using engine::AdOverlay;
using Type = RewardedAdsManager::RewardedVideoType;

class Granted final : public engine::Behaviour {
 public:
  int count = 0;
};

class AdsControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Settings::Close(); }
  void TearDown() override { engine::Settings::Close(); }
  // A scene with the dispatcher and the second controller only (no ad service).
  void Build(AdNetworks priority) {
    engine::Log::ClearRecorded();
    const AdsConfig config = TestAdsConfig(priority);
    engine::AdServerSettings settings = config.ServerSettings(engine::AdFillMode::Fill);
    settings.loadSecondsMin = settings.loadSecondsMax = 1;
    engine::AdServer::Configure(settings);
    engine::AdServer::AttachTo(world);
    world.CreateObject("RewardedAdsManager")->AddComponent<RewardedAdsManager>();
    engine::GameObject* object = world.CreateObject("AdsController");
    controller = object->AddComponent<AdsController>();
    controller->Configure(config);
    buttons = object->AddComponent<AdsCall>();
  }
  void Run(double seconds) { RunFor(world, seconds); }

  engine::World world;
  AdsController* controller = nullptr;
  AdsCall* buttons = nullptr;
};

TEST_F(AdsControllerTest, PreloadsThenShowsTheAppOpenAdAndServesItsButtons) {
  Build(AdNetworks::NetworkB);
  Run(2.05);
  EXPECT_EQ(AdsTestScene::LogLines("ADs Load: False"), 1) << "network B had nothing yet";
  Run(3.9);
  EXPECT_FALSE(AdOverlay::IsShowing());
  Run(0.1);
  ASSERT_TRUE(AdOverlay::IsShowing());
  EXPECT_EQ(AdOverlay::Showing()->format, AdFormat::AppOpen);
  AdOverlay::Close();

  buttons->gameObject()->SendMessage("Addscall", 1);
  EXPECT_FALSE(AdOverlay::IsShowing()) << "queued for the main loop";
  Run(1.0 / 60);
  ASSERT_TRUE(AdOverlay::IsShowing());
  EXPECT_EQ(AdOverlay::Showing()->network, "Network B");
  AdOverlay::Close();

  auto* coins = world.CreateObject("receiver")->AddComponent<Granted>();
  RewardedAdsManager::SetReceiver(Type::Coins2x, *coins, [coins] { ++coins->count; });
  RewardedAdsManager::reward->rewardedVideoType = Type::Coins2x;
  controller->ShowRewarded();
  EXPECT_EQ(AdOverlay::Showing()->network, "Network B");
  Run(5);
  AdOverlay::Close();
  Run(1.0 / 60);
  EXPECT_EQ(coins->count, 1);

  buttons->gameObject()->SendMessage("BigBannerCall", 0);
  Run(1.1);
  ASSERT_EQ(engine::BannerView::Visible().size(), 1u);
  EXPECT_EQ(engine::BannerView::Visible()[0]->position(), engine::AdPosition::TopRight);
}

TEST_F(AdsControllerTest, OfflineItLoadsAndShowsNothing) {
  engine::Settings::Set(SettingsKeys::Reachability, 0);
  Build(AdNetworks::NetworkA);
  Run(7);
  EXPECT_EQ(AdsTestScene::LogLines("ADs Load: "), 0);
  EXPECT_FALSE(AdOverlay::IsShowing());
  controller->ShowInterstitial();
  EXPECT_FALSE(AdOverlay::IsShowing()) << "network A's placements are ready, but offline";
}

}  // namespace
