#include "menu/DelayEnableButton.h"

#include "platform/ui/Button.h"

void DelayEnableButton::OnEnable() {
  if (!NotNowButton) return;
  NotNowButton->interactable = false;
  StopCoroutine(waiting_);
  waiting_ = StartCoroutine(EnableLater());
}

engine::Sequence DelayEnableButton::EnableLater() {
  co_await engine::WaitForSecondsRealtime{delay};
  if (NotNowButton) NotNowButton->interactable = true;
}
