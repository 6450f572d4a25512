#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"
#include "platform/core/Sequence.h"
#include "race/OnScreenControls.h"

namespace engine {
class AudioSource;
struct AudioClip;
class Button;
class CanvasScaler;
class GameObject;
class Slider;
class Text;
class UiImage;
}  // namespace engine

/// The race HUD: texts, gauges, control buttons and every panel of the race (pause, revive
/// offer, restart, result, tutorials, trial end). Every object field may be null: the HUD works
/// with whatever the scene wires.
class UIController final : public engine::Behaviour {
 public:
  /// The HUD of the loaded race scene, or null.
  static UIController* instance;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // In-race HUD.
  engine::GameObject* inGameUIPanel = nullptr;
  engine::GameObject* pausePanel = nullptr;
  engine::GameObject* pauseButton_InGame = nullptr;
  engine::GameObject* startCountdownPanel = nullptr;
  engine::GameObject* challangeInfoPanel = nullptr;
  engine::Text* totalTimeText = nullptr;
  engine::Text* totalStuntText = nullptr;
  engine::Text* frontFlipTextChallange = nullptr;
  engine::Text* backFlipTextChallange = nullptr;
  engine::Text* gameplayTimerText = nullptr;
  /// The clock's whole display; hidden in races whose clock never runs.
  engine::GameObject* gameplayTimerObject = nullptr;
  engine::Text* gameplayStuntsText = nullptr;
  engine::Text* gameplayCoinsText = nullptr;
  engine::Text* inGameLeveltext = nullptr;
  /// The level number; the start segment's sign may replace it.
  engine::GameObject* currentOpenedLevel = nullptr;
  /// Short notices ("Checkpoint!", "Tank Refill"); the scene hides it again.
  engine::Text* infoText = nullptr;
  /// The last notice asked for (kept even without an info text).
  std::string infoMessage;
  engine::Slider* playerProgressSlider = nullptr;
  /// Parent of the checkpoint markers on the progress bar.
  engine::GameObject* checkpointsProgressSliderVal = nullptr;
  /// The fuel gauge; it carries the `FuelSystem`.
  engine::GameObject* fuelSlider = nullptr;
  engine::GameObject* checkpointButton = nullptr;
  engine::GameObject* checkpointButtonGlow = nullptr;
  /// The on-screen control buttons.
  std::vector<engine::Button*> inGameUIButtonHandlers;
  /// Every on-screen riding control, and the strip of key hints shown in their place while the
  /// keyboard or a gamepad rides (see `OnScreenControlsShown`).
  engine::GameObject* onScreenControls = nullptr;
  engine::GameObject* keyHints = nullptr;
  engine::GameObject* playerBailoutDistanceObject = nullptr;
  /// The bail-out distance and its record ("12.3m").
  engine::Text* playerBailoutDistanceText = nullptr;
  engine::Text* playerBailoutMaxtDistanceText = nullptr;
  engine::GameObject* bailoutDistanceNewRecordObject = nullptr;
  engine::CanvasScaler* canvasScaler = nullptr;

  // Revive offer and failure panels.
  engine::GameObject* goToCheckpoint_RewardedVideoPanel = nullptr;
  engine::GameObject* noThanksButton = nullptr;
  engine::UiImage* reviveTimerImage = nullptr;
  bool reviveTimerActive = false;
  /// The offer's nominal time, seconds.
  float reviveTimerMax = 5;
  float reviveTimerVal = 0;
  engine::GameObject* inGameUI_RestartLevelButton = nullptr;
  engine::GameObject* FailedTimesUp = nullptr;
  engine::GameObject* rewardedVideoNotAvailablePanel = nullptr;
  engine::Text* pauseGameplayTimeText = nullptr;
  engine::Text* pauseCoinsText = nullptr;
  /// The loading overlay; may carry a `hintLoading`.
  engine::GameObject* loading = nullptr;

  /// Flip points of this attempt, 200 per flip.
  int frontflipScore = 0;
  int backflipScore = 0;
  int RequiredStunts = 0;
  int RequiredStuntsFront = 0;
  int RequiredStuntsBack = 0;
  /// Flips finished in this challenge attempt.
  int FinshedStunt = 0;

  // Result screen.
  engine::GameObject* levelCompletePanel = nullptr;
  std::vector<engine::GameObject*> stars;
  /// The star burst template (with a `starFxController`), built anew for each result.
  engine::Prefab starFx;
  engine::GameObject* newRecordObject = nullptr;
  engine::Text* finalTimeText = nullptr;
  engine::Text* frontFlipText = nullptr;
  engine::Text* backFlipText = nullptr;
  engine::Text* coinsCollectedText = nullptr;
  engine::Text* scoreText = nullptr;
  engine::Text* TotalCoinsText = nullptr;
  engine::GameObject* buttonsBlock = nullptr;
  engine::Button* coins2xButton = nullptr;
  /// Shown by the total once the doubled coins are paid.
  engine::GameObject* coinsDoubledObject = nullptr;
  engine::AudioSource* audioSource = nullptr;
  std::shared_ptr<const engine::AudioClip> tickSound;
  engine::GameObject* failedStuntPanelOnComplete = nullptr;
  engine::GameObject* RateUsPanel = nullptr;
  /// The store page the rating prompt opens.
  std::string storePage = "https://ridgeflip.example/store";

  // Tutorials.
  engine::GameObject* raceTutorial = nullptr;
  engine::GameObject* brakeTutorial = nullptr;
  engine::GameObject* reverseTutorial = nullptr;
  engine::GameObject* leftTutorial = nullptr;
  engine::GameObject* rightTutorial = nullptr;
  engine::GameObject* accelerate = nullptr;
  engine::GameObject* reverse = nullptr;
  engine::GameObject* brake = nullptr;
  engine::GameObject* left = nullptr;
  engine::GameObject* right = nullptr;
  /// Read by the vehicle: true suppresses the lean-back / lean-forward torque.
  bool leftfalse = false;
  bool rightfalse = false;

  // Trial rides.
  engine::GameObject* freeTrialPopup = nullptr;

  /// True while a panel that waits for the player's choice is up (pause, revive offer, restart,
  /// out of fuel, result, briefing, no video, trial end, rating, loading): the riding controls
  /// then reach nothing behind it.
  bool PanelWaitsForChoice() const;
  /// The race's time as the pause and result screens show it, or a dash where the race clock
  /// never runs.
  std::string RaceTimeText() const;

  // Button operations.
  void PauseButton();
  void ResumeButton();
  void CheckpointButtonDown();
  void CheckpointButtonUp();
  void PlayerEject();
  void BikeBunnyHop(float direction);
  void RestartButton();
  void GoToMainMenuButton();
  void Discleinfo();
  void GoToCheckpoint_ShowRewardedVideo();
  void ReviveClicked();
  void ReviveNoThanks();
  void Refuel_Showrewarded();
  void ShowBigBanner();
  void RewardedVideoComplete();
  void LevelFailAdcAll() {}

  // Called by the race.
  void SetInfoChallange();
  /// Shows a short info text ("Checkpoint!", "Tank Refill").
  void EnableInfo(std::string st);
  void FuelFill();
  /// Counts `textComponent` up from `start` to `end` by 10 a frame.
  void LerpScoreText(int start, int end, engine::Text* textComponent, std::string textPrefix,
                     std::string textSuffix, bool soundplay);
  void OnLevelComplete();
  void StartsReward(int i);
  /// The failed-challenge notice, then the restart panel.
  engine::Sequence FailOnSuccesses();
  void EnableFreeTrialPopup();
  void TrialOver();
  void StartTutorial(const std::string& tutorialType);

  // Result screen and what follows.
  void ShowRewardedVideo_Coins2x();
  void LoadNextLevelButton();
  void nextScene();
  void AcceptToRate();
  void DenyRating();
  void ActivataeRatePanel() {}

 private:
  engine::Sequence CheckpointCheckCoroutine();
  engine::Sequence disableinfo();
  engine::Sequence loadmainMenu();
  engine::Sequence LerpScoreTextCoroutine(int start, int end, engine::Text* textComponent,
                                          std::string textPrefix, std::string textSuffix,
                                          bool soundplay);
  engine::Sequence ShowRewardStars();
  engine::Sequence OpenResultAfterCard();
  /// Shows the result panel, asks for the big banner and starts the stars.
  void OpenResult();
  /// The timed reward for the coins this finish paid, once the stars have shown.
  void OfferTimedReward();
  engine::Sequence LoadnextScene();
  engine::Sequence TrialOverCoroutine();
  engine::Sequence limitTimer();
  engine::Sequence limitTimerRight();
  void ShowLoading();

  bool checkpointDown = false;
  /// The one-second check of the press now held.
  engine::SequenceHandle checkpointCheck{};
  float tempCoins = 0;
  bool limitStart = false;
  bool limitStartRight = false;
  engine::SequenceHandle limitLeftRun{};
  engine::SequenceHandle limitRightRun{};
  OnScreenControls onScreenControlsSetting = OnScreenControls::Auto;
};
