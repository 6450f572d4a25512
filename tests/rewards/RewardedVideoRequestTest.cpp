#include <gtest/gtest.h>

#include "rewards/AdsTestScene.h"
#include "rewards/RewardedVideoRequest.h"

namespace {

using engine::AdFillMode;
using engine::AdOverlay;
using Type = RewardedAdsManager::RewardedVideoType;

struct RequestCase {
  const char* name;
  AdFillMode fill;
  bool markedNotAvailable;
  bool shown;
};

TEST(RewardedVideoRequestTest, AVideoThatCantShowLeavesNothingPendingForALaterOne) {
  const RequestCase cases[] = {
      {"a video ready", AdFillMode::Fill, false, true},
      {"none ready on either network", AdFillMode::None, false, false},
      {"marked as not available", AdFillMode::Fill, true, false},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    AdsTestScene scene(c.fill, AdNetworks::NetworkA, /*networkAServes=*/c.fill == AdFillMode::Fill);
    scene.Settle();
    scene.services->notAvailable = c.markedNotAvailable;
    EXPECT_EQ(RequestRewardedVideo(Type::FreeLevel, 12), c.shown);
    EXPECT_EQ(AdOverlay::IsShowing(), c.shown);
    EXPECT_EQ(scene.dispatcher->rewardedVideoType, c.shown ? Type::FreeLevel : Type::None);
    if (c.shown) {
      EXPECT_EQ(scene.dispatcher->LevelNo, 12);
    }
    AdOverlay::Close();
  }
}

}  // namespace
