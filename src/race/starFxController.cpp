#include "race/starFxController.h"

#include <SDL2/SDL_scancode.h>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

starFxController* starFxController::myStarFxController = nullptr;

void starFxController::Awake() {
  myStarFxController = this;
}

void starFxController::OnDestroy() {
  if (myStarFxController == this) myStarFxController = nullptr;
}

void starFxController::Start() {
  Reset();
}

void starFxController::Reset() {
  for (engine::GameObject* burst : starFX) {
    if (burst) burst->SetActive(false);
  }
  currentEa = 0;
  isEnd = false;
  currentDelay = delay;
}

void starFxController::Update() {
  if (engine::Input::Main().PanelKeyDown(SDL_SCANCODE_DOWN)) Reset();  // the result screen's key
  if (isEnd) return;
  // Per frame, not per second: the bursts pace with the frames, as the result screen is frozen.
  currentDelay -= 0.05f;
  if (currentDelay > 0) return;
  currentDelay = delay;
  if (currentEa >= ea) {
    isEnd = true;
    currentEa = 0;
    return;
  }
  if (currentEa < int(starFX.size()) && starFX[size_t(currentEa)]) {
    starFX[size_t(currentEa)]->SetActive(true);
  }
  StartCoroutine(PlayStarSound(delay - 0.2f));
  ++currentEa;
}

engine::Sequence starFxController::PlayStarSound(float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  auto* source = gameObject()->GetComponent<engine::AudioSource>();
  if (source && StarSound) source->PlayOneShot(StarSound);
}
