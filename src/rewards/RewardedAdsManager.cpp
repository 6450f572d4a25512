#include "rewards/RewardedAdsManager.h"

#include <array>
#include <iterator>
#include <string>
#include <utility>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

RewardedAdsManager* RewardedAdsManager::reward = nullptr;

namespace {

using Type = RewardedAdsManager::RewardedVideoType;

constexpr const char* kTypeNames[] = {"None",        "Revive",        "Coins2x",       "AllCoins2x",
                                      "DailyReward", "FreeCharacter", "FreeRide",      "FreeLevel",
                                      "FreeCoins",   "Refuel",        "RewardComplete"};

struct Receiver {
  engine::Handle<engine::Behaviour> owner;
  std::function<void()> grant;
};

std::array<Receiver, std::size(kTypeNames)>& Receivers() {
  static std::array<Receiver, std::size(kTypeNames)> receivers;
  return receivers;
}

// Receivers are looked up when the reward is due: the requesting scene may have gone since.
bool Grant(Type type) {
  const Receiver& receiver = Receivers()[size_t(type)];
  if (!receiver.owner || !receiver.grant) return false;
  auto grant = receiver.grant;  // a grant may register a new receiver
  grant();
  return true;
}

void GrantOrLog(Type type) {
  if (!Grant(type))
    engine::Log::Line(std::string("No receiver for reward ") + kTypeNames[int(type)]);
}

}  // namespace

void RewardedAdsManager::SetReceiver(RewardedVideoType type, engine::Behaviour& owner,
                                     std::function<void()> grant) {
  Receivers()[size_t(type)] = {&owner, std::move(grant)};
}

void RewardedAdsManager::Awake() {
  engine::ClaimKeptSingleton(reward, this);
}

void RewardedAdsManager::OnDestroy() {
  engine::ReleaseSingleton(reward, this);
}

void RewardedAdsManager::RewardGiven() {
  const RewardedVideoType type = std::exchange(rewardedVideoType, RewardedVideoType::None);
  switch (type) {
    case RewardedVideoType::None:
      return;
    case RewardedVideoType::Revive:
      StartCoroutine(ReviveAfterDelay());
      Grant(RewardedVideoType::Refuel);  // only when a fuel system is loaded
      return;
    default:
      GrantOrLog(type);
  }
}

void RewardedAdsManager::RewardNotEarned() {
  const RewardedVideoType type = std::exchange(rewardedVideoType, RewardedVideoType::None);
  if (type != RewardedVideoType::None)
    engine::Log::Line(std::string("Reward ") + kTypeNames[int(type)] + " not earned");
}

engine::Sequence RewardedAdsManager::ReviveAfterDelay() {
  co_await engine::WaitForSeconds{kReviveDelaySeconds};
  GrantOrLog(RewardedVideoType::Revive);
}
