#include "menu/AppExitScript.h"

#include <SDL_scancode.h>

#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "rewards/ServicesManager.h"

AppExitScript* AppExitScript::instance = nullptr;
std::function<bool()> AppExitScript::sceneBack;

void AppExitScript::Awake() {
  engine::ClaimKeptSingleton(instance, this);
}

void AppExitScript::OnDestroy() {
  engine::ReleaseSingleton(instance, this);
}

void AppExitScript::Update() {
  // Read past the race's panels, which keep the riding keys from the game.
  const engine::Input& in = engine::Input::Main();
  if (in.PanelKeyDown(SDL_SCANCODE_ESCAPE)) BackPressed();
  if (PanelShowed && in.PanelKeyDown(SDL_SCANCODE_Y) && yesButton && yesButton->IsInteractable())
    yesButton->onClick.Invoke();
}

void AppExitScript::BackPressed() {
  // The menu's focus reads the same key: one press is one step back.
  const int64_t frame = engine::Time::frameCount();
  if (frame == lastBackFrame_) return;
  lastBackFrame_ = frame;
  if (PanelShowed) {
    Btn_No();
    return;
  }
  if (SceneLoading()) return;
  if (sceneBack && sceneBack()) return;
  EscapePressed();
}

void AppExitScript::EscapePressed() {
  if (PanelShowed || SceneLoading()) return;
  // Closed a moment ago and opened again before the old scale came back: that one still counts.
  if (IsRunning(restoring_)) {
    StopCoroutine(restoring_);
  } else {
    foundTimeScale_ = engine::Time::timeScale();
  }
  restoring_ = {};
  PanelShowed = true;
  engine::Time::SetTimeScale(0);
  if (ServicesManager* ads = ServicesManager::instance) {
    ads->HideAllBannerViews();
    ads->RequestInterstitial();
  }
  if (PanelBg) PanelBg->SetActive(true);
}

void AppExitScript::Btn_Yes() {
  engine::Application::Quit();
}

void AppExitScript::Btn_No() {
  if (!PanelShowed) return;
  PanelShowed = false;
  if (PanelBg) PanelBg->SetActive(false);
  restoring_ = StartCoroutine(RestoreTimeScale());
}

engine::Sequence AppExitScript::RestoreTimeScale() {
  // A frame later, so the press that closed the prompt doesn't reach the game too.
  co_await engine::NextFrame{};
  engine::Time::SetTimeScale(foundTimeScale_);
  restoring_ = {};
}

bool AppExitScript::SceneLoading() const {
  return gameObject()->world().scenes().loading();
}
