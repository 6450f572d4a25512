#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

/// The consent dialog: asked at start until the player answers yes or no; the game stands still
/// while it shows. The answer lives in the settings store ("showConsent", "setConsent").
class ConsentScript final : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> consentDialog;  ///< the dialog's object
  std::string privacyPolicyAddress;                  ///< opened by the privacy-policy button
  /// Opens a web address (the device's browser); unset, the address is only logged.
  std::function<void(const std::string& address)> openAddress;

  /// Names the buttons' operations: "Yes", "No", "Decline", "PrivacyPolicy", "ShowConsentDialog".
  void Awake() override;
  /// Shows the dialog while it is unanswered, unless skipped once ("Coming_From_OtherScene").
  void Start() override;

  void Yes();
  void No();
  /// Closes the dialog without an answer: it comes back at the next start.
  void Decline();
  void PrivacyPolicy();
  void ShowConsentDialog();
  /// Whether the player consented.
  bool getuserconsent() const;

 private:
  void Answer(int consent, const char* button);
  void SetDialogActive(bool active);
};
