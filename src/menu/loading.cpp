#include "menu/loading.h"

#include <exception>
#include <string>

#include "data/SettingsKeys.h"
#include "menu/MenuObjects.h"
#include "menu/PlayUIAnim.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/Settings.h"
#include "platform/services/Analytics.h"

bool loading::splashShownOnce = false;

namespace {

using namespace engine;

// The name of a reachability state as the device reports it.
const char* ReachabilityName(int reachability) {
  switch (reachability) {
    case 0:
      return "NotReachable";
    case 1:
      return "ReachableViaCarrierDataNetwork";
    default:
      return "ReachableViaLocalAreaNetwork";
  }
}

}  // namespace

void loading::Awake() {
  Time::SetTimeScale(0);
}

void loading::Start() {
  if (splashShownOnce) {
    SetShown(Mainmenu, true);
    Time::SetTimeScale(1);
    gameObject()->SetActive(false);
    return;
  }
  splashShownOnce = true;
  StartCoroutine(SplashSequence());
  ToggleFade();
}

void loading::NetworkTestTryAgain() {
  SetShown(networkConnectionTryAgainPanel, false);
  StartCoroutine(NetworkCheck());
}

void loading::NetworkTestExit() {
  Application::Quit();
}

Sequence loading::SplashSequence() {
  co_await WaitForSeconds{3};
  StartCoroutine(MenuAfterSplash());
}

Sequence loading::MenuAfterSplash() {
  SetShown(networkConnectionTestPanel, false);
  co_await WaitForSeconds{2};
  ToggleFade();
  co_await WaitForSeconds{1};
  SetShown(Mainmenu, true);
  gameObject()->SetActive(false);
}

Sequence loading::NetworkCheck() {
  SetShown(networkConnectionTestPanel, true);
  co_await WaitForSeconds{3};
  const int reachability = Settings::Get(SettingsKeys::Reachability);
  if (reachability != 0) {
    StartCoroutine(MenuAfterSplash());
  } else {
    SetShown(networkConnectionTestPanel, false);
    SetShown(networkConnectionTryAgainPanel, true);
  }
  try {
    Analytics::LogEvent("SystemStateEvents", "InternetState", ReachabilityName(reachability));
  } catch (const std::exception& e) {
    Log::Line(std::string("analytics: ") + e.what());
  } catch (...) {
    Log::Line("analytics: the internet state was not logged");
  }
}

void loading::ToggleFade() {
  if (PlayUIAnim* anim = fadePanel ? fadePanel->GetComponent<PlayUIAnim>() : nullptr) {
    anim->PlayAnim();
  }
}
