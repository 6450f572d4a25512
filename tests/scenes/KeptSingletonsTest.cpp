#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "menu/AppExitScript.h"
#include "menu/CaptureScreen.h"
#include "menu/LOcalNotification.h"
#include "menu/MenuSceneFixture.h"
#include "rewards/RewardedAdsManager.h"
#include "rewards/ServicesManager.h"
#include "scenes/FlatGroundScene.h"
#include "scenes/RaceScene.h"
#include "track/TrackContent.h"

namespace {

class KeptSingletons : public MenuSceneFixture {};

// Each scene places the progress store, the ad service and the reward dispatcher; the first of
// each stays through every scene load and the later copies go at once.
TEST_F(KeptSingletons, TheMenuAndTheRaceShareOneOfEach) {
  const std::filesystem::path content = std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content";
  RegisterRaceScenes(world, {LoadVehicleContent(content),
                             std::make_shared<TrackContent>(TrackContent::Load(content))});
  LoadMenu();
  EconomyManager* store = EconomyManager::instance;
  ServicesManager* ads = ServicesManager::instance;
  RewardedAdsManager* rewards = RewardedAdsManager::reward;
  AppExitScript* prompt = AppExitScript::instance;
  CaptureScreen* capture = CaptureScreen::instance;
  LOcalNotification* notification = LOcalNotification::instanceNotification;
  ASSERT_NE(prompt, nullptr);
  ASSERT_NE(capture, nullptr);
  ASSERT_NE(notification, nullptr);
  EXPECT_EQ(notification->title, "notification title");
  EXPECT_EQ(notification->content, "notification content");
  ASSERT_NE(store, nullptr);
  ASSERT_NE(ads, nullptr);
  ASSERT_NE(rewards, nullptr);
  for (int scene : {kSimpleRaceScene, 0, kBonusRaceScene}) {
    world.scenes().LoadScene(scene);
    Frames(3);
    EXPECT_EQ(EconomyManager::instance, store) << "scene " << scene;
    EXPECT_EQ(ServicesManager::instance, ads) << "scene " << scene;
    EXPECT_EQ(RewardedAdsManager::reward, rewards) << "scene " << scene;
    EXPECT_EQ(AppExitScript::instance, prompt) << "scene " << scene;
    EXPECT_EQ(CaptureScreen::instance, capture) << "scene " << scene;
    EXPECT_EQ(LOcalNotification::instanceNotification, notification) << "scene " << scene;
    EXPECT_EQ(world.FindObjectsOfType<AppExitScript>().size(), 1u) << "scene " << scene;
    EXPECT_EQ(world.FindObjectsOfType<CaptureScreen>().size(), 1u) << "scene " << scene;
    EXPECT_EQ(world.FindObjectsOfType<LOcalNotification>().size(), 1u) << "scene " << scene;
    EXPECT_EQ(world.FindObjectsOfType<EconomyManager>().size(), 1u) << "scene " << scene;
    EXPECT_EQ(world.FindObjectsOfType<ServicesManager>().size(), 1u) << "scene " << scene;
    EXPECT_EQ(world.FindObjectsOfType<RewardedAdsManager>().size(), 1u) << "scene " << scene;
  }
}

}  // namespace
