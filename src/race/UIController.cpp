#include "race/UIController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

UIController* UIController::instance = nullptr;

void UIController::Awake() {
  instance = this;
}

void UIController::Start() {}

void UIController::Update() {}

void UIController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void UIController::EnableInfo(std::string st) {
  engine::Log::Line("info: " + st);
  infoMessage = st;
  if (!infoText) return;
  infoText->text = std::move(st);
  infoText->gameObject()->SetActive(true);
}

void UIController::PauseButton() {}
void UIController::ResumeButton() {}
void UIController::CheckpointButtonDown() {}
void UIController::CheckpointButtonUp() {}
void UIController::PlayerEject() {}
void UIController::BikeBunnyHop(float) {}
void UIController::RestartButton() {}
void UIController::GoToMainMenuButton() {}
void UIController::Discleinfo() {}
void UIController::GoToCheckpoint_ShowRewardedVideo() {}
void UIController::ReviveClicked() {}
void UIController::ReviveNoThanks() {}
void UIController::Refuel_Showrewarded() {}
void UIController::ShowBigBanner() {}
void UIController::RewardedVideoComplete() {}
void UIController::SetInfoChallange() {}
void UIController::FuelFill() {}
void UIController::LerpScoreText(int, int, engine::Text*, std::string, std::string, bool) {}
void UIController::OnLevelComplete() {}
void UIController::StartsReward(int) {}
engine::Sequence UIController::FailOnSuccesses() {
  co_return;
}
void UIController::EnableFreeTrialPopup() {}
void UIController::TrialOver() {}
void UIController::StartTutorial(const std::string&) {}
void UIController::ShowRewardedVideo_Coins2x() {}
void UIController::LoadNextLevelButton() {}
void UIController::nextScene() {}
void UIController::AcceptToRate() {}
void UIController::DenyRating() {}
