#include "menu/PlayUIAnim.h"

#include "platform/core/GameObject.h"
#include "platform/ui/TweenToggle.h"

void PlayUIAnim::PlayAnim() {
  if (auto* toggle = gameObject()->GetComponent<engine::TweenToggle>()) toggle->Toggle();
}
