#pragma once

#include "rewards/RewardedAdsManager.h"

/// Asks the ad service for a rewarded video that pays `type` (a level trial also names its
/// level). False when none can be shown — no ad service, none available, none ready — and then
/// nothing is left pending, so a later video can't pay it: the caller shows its "no video" panel.
bool RequestRewardedVideo(RewardedAdsManager::RewardedVideoType type, int levelNo = 0);
