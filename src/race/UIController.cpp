#include "race/UIController.h"

#include "platform/core/Log.h"

UIController* UIController::instance = nullptr;

void UIController::Awake() {
  instance = this;
}

void UIController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void UIController::EnableInfo(std::string text) {
  engine::Log::Line("info: " + text);
  infoText = std::move(text);
}
