#include "rewards/RewardedVideoRequest.h"

#include "rewards/ServicesManager.h"

bool RequestRewardedVideo(RewardedAdsManager::RewardedVideoType type, int levelNo) {
  ServicesManager* ads = ServicesManager::instance;
  RewardedAdsManager* dispatcher = RewardedAdsManager::reward;
  if (!ads || ads->notAvailable || !dispatcher) return false;
  dispatcher->rewardedVideoType = type;
  dispatcher->LevelNo = levelNo;
  if (ads->RequestRewarded()) return true;
  dispatcher->rewardedVideoType = RewardedAdsManager::RewardedVideoType::None;
  return false;
}
