#include "rewards/AdsCall.h"

#include "platform/services/MainThreadDispatcher.h"
#include "rewards/AdsController.h"

namespace {

void Queue(void (AdsController::*show)()) {
  engine::MainThreadDispatcher::Post([show] {
    if (AdsController::Instance) (AdsController::Instance->*show)();
  });
}

}  // namespace

void AdsCall::Awake() {
  DefineOperation("Addscall", [this](const engine::Value& v) { Addscall(engine::ValueAsInt(v)); });
  DefineOperation("AddsBanner",
                  [this](const engine::Value& v) { AddsBanner(engine::ValueAsInt(v)); });
  DefineOperation("BigBannerCall",
                  [this](const engine::Value& v) { BigBannerCall(engine::ValueAsInt(v)); });
}

void AdsCall::Addscall(int) {
  Queue(&AdsController::ShowInterstitial);
}

void AdsCall::AddsBanner(int) {
  Queue(&AdsController::ShowBanner);
}

void AdsCall::BigBannerCall(int) {
  Queue(&AdsController::ShowBigBanner);
}
