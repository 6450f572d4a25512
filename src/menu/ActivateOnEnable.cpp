#include "menu/ActivateOnEnable.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/TweenToggle.h"

ActivateOnEnable::ActivateOnEnable() {
  DefineOperation("PlaySound", [this] { PlaySound(); });
}

void ActivateOnEnable::Start() {
  StartCoroutine(Activate());
  if (playSound) StartCoroutine(SoundLater());
}

void ActivateOnEnable::PlaySound() {
  if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) source->Play();
}

engine::Sequence ActivateOnEnable::Activate() {
  co_await engine::WaitForSeconds{delaySec};
  if (PanelTweenStart) PanelTweenStart->Toggle();
  if (objActibve) objActibve->SetActive(true);
}

engine::Sequence ActivateOnEnable::SoundLater() {
  co_await engine::WaitForSeconds{soundDelaySec};
  PlaySound();
}
