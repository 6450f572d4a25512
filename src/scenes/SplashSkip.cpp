#include "scenes/SplashSkip.h"

#include "data/SettingsKeys.h"
#include "menu/MenuObjects.h"
#include "menu/loading.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/device/Settings.h"
#include "platform/input/Input.h"

using namespace engine;

void SplashSkip::Start() {
  returning = Settings::Get(SettingsKeys::showConsent) == 1;
  startedAt = Time::time();
}

void SplashSkip::Update() {
  if (!returning || Time::time() + kTimeEpsilon < startedAt + kUnskippableSeconds) return;
  if (!Input::Main().AnyPressDown()) return;
  SetShown(splash->Mainmenu, true);
  gameObject()->SetActive(false);
}
