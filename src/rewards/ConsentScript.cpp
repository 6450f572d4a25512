#include "rewards/ConsentScript.h"

#include "data/SettingsKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Settings.h"

namespace {

using engine::Log;
using engine::Settings;

bool Pending() {
  return Settings::Get(SettingsKeys::showConsent) == 0;
}

}  // namespace

void ConsentScript::Awake() {
  DefineOperation("Yes", [this] { Yes(); });
  DefineOperation("No", [this] { No(); });
  DefineOperation("Decline", [this] { Decline(); });
  DefineOperation("PrivacyPolicy", [this] { PrivacyPolicy(); });
  DefineOperation("ShowConsentDialog", [this] { ShowConsentDialog(); });
}

void ConsentScript::Start() {
  const bool skipped = Settings::Get(SettingsKeys::Coming_From_OtherScene) == 1;
  // The game stands still only while the dialog shows: a skipped dialog can't be answered.
  engine::Time::SetTimeScale(Pending() && !skipped ? 0 : 1);
  if (!skipped) {
    SetDialogActive(Pending());
    if (!Pending()) {
      Log::Line(getuserconsent() ? "Consent Given as True" : "Consent Given as False");
    }
    Log::Line("Initailizing start called...");
  } else {
    Settings::Set(SettingsKeys::Coming_From_OtherScene, 0);
  }
}

void ConsentScript::Yes() {
  Answer(1, "Yes");
}

void ConsentScript::No() {
  Answer(0, "No");
}

void ConsentScript::Decline() {
  SetDialogActive(false);
  Settings::Set(SettingsKeys::setConsent, 0);
  engine::Time::SetTimeScale(1);
  Log::Line("Consent: Decline pressed Consent Given " +
            std::to_string(Settings::Get(SettingsKeys::setConsent)));
}

void ConsentScript::PrivacyPolicy() {
  Settings::Set(SettingsKeys::showConsent, 1);
  if (openAddress) {
    openAddress(privacyPolicyAddress);
  } else {
    Log::Line("Privacy policy: " + privacyPolicyAddress);
  }
}

void ConsentScript::ShowConsentDialog() {
  SetDialogActive(true);
}

bool ConsentScript::getuserconsent() const {
  return Settings::Get(SettingsKeys::setConsent) != 0;
}

void ConsentScript::Answer(int consent, const char* button) {
  SetDialogActive(false);
  Settings::SetAll({{SettingsKeys::showConsent.name, 1}, {SettingsKeys::setConsent.name, consent}});
  engine::Time::SetTimeScale(1);
  Log::Line(std::string("Consent: ") + button + " pressed Consent Given " +
            std::to_string(Settings::Get(SettingsKeys::setConsent)));
}

void ConsentScript::SetDialogActive(bool active) {
  if (engine::GameObject* dialog = consentDialog.Get()) dialog->SetActive(active);
}
