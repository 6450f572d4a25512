#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"

namespace engine {
class Animator;
class Transform;
class AudioSource;
class CameraRig;
class CanvasGroup;
class GameObject;
}  // namespace engine
class Motorcycle_Controller;
class TrackGenerator;

/// The modes of a race (the same numbers as the menu's mode).
enum class LevelType { Simple = 0, Challange = 1, Multiplayer = 2, BonusLevel = 3 };

/// The analytics event of a mode's level progression; empty for a bonus level.
std::string ProgressionEvent(LevelType mode);

/// Runs one race in a race scene: reads the player's choice, has the track built, keeps the
/// clock and the progress, and takes the finish. Every race component reaches it as `instance`.
class GameManager final : public engine::Behaviour {
 public:
  /// The race controller of the loaded race scene, or null.
  static GameManager* instance;
  /// Next-level advances since the last bonus level.
  static int LevelsPlayed;
  /// Revive offers made in the current attempt.
  static int NumberOfRevivals;
  /// Level, vehicle and rider of this run only (a command-line choice), -1 for none; they win
  /// over the stored and trial values and change nothing in the save file or the settings.
  static int runLevel, runVehicle, runCharacter;

  /// Stars of a finish after this many revive offers: 3, 3, 2, then 1.
  static int StarsFor(int revivals);
  /// "Level" followed by the level number, the value of the level's analytics events.
  std::string LevelText() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Stars, coins, records and unlock of the finished race; the result screen `delay` seconds
  /// (game time) later. A second call does nothing.
  void LevelComplete(float delay);
  /// Marks the shown checkpoints on the HUD's progress bar.
  void enableCheckpoint();
  /// Sets the challenge's time limit from the track length.
  void SetReverseTimer();
  /// Revive at the last checkpoint: hides the revive and failure panels, respawns the vehicle.
  void GoToCheckpoint_GiveReward();
  /// Does nothing: the HUD's operation of this name asks for the video.
  void GoToCheckpoint_ShowRewardedVideo() {}
  /// Credits the finish reward a second time, once per finish; the result's total shows the
  /// sum paid.
  void GiveReward_Coins2x();
  /// Analytics event of an empty tank.
  void FuelFailedLog();
  /// Hops the controlled vehicle; -1 backwards, 1 forwards.
  void Hop(float direction);
  /// Renders at `newHeight` lines, the width following the window's shape. The desktop window
  /// stays as it is.
  static void SetScreenResolution(int newHeight);
  /// Camera-angle tool of the recording rig.
  void InCreaseVideoCameraAngle();
  void DeCreaseVideoCameraAngle();
  void ShowUI();
  void HideUI();
  /// Asset release buttons.
  void UnloadKaradoSub();
  void Kaamkabunloadkardo();

  /// The countdown, then control and the clock; `time` seconds of game time.
  engine::Sequence StartRace(int time);
  /// Waits `delay` seconds of game time, freezes the world and opens the result screen.
  engine::Sequence LevelCompleteCoroutine(float delay);
  /// Thunder flashes while it rains.
  engine::Sequence Thunder();
  /// Straight-line distance from the track's start segment to its end point; 0 without a track.
  float MeasureTrackDistance() const;
  /// Whether the race clock runs in this race once the countdown is over: not in bonus levels,
  /// nor on tutorial levels.
  bool RaceClockRuns() const;

  int BonusLoad = 5;
  int bonudRewardGive = 1000;
  LevelType levelModes = LevelType::Simple;
  bool generateTrackAtStart = true;
  int currentLevel = 1;      // 1-based
  int currentCharacter = 0;  // 0-based
  int currentVehicle = 0;    // 0-based
  bool ended = false;
  bool timerEnabled = false;
  float gameplayTimer = 0;  // seconds
  int gameplayCoinsCollected = 0;
  float trackDistance = 0;  // metres
  int rewardedStars = 0;
  int rewardedCoins = 0;
  int timeCompleteCoins = 0;
  bool showBestTimeNewRecord = false;
  /// The doubled-coins video has paid for this finish.
  bool coinsDoubled = false;
  float Reverse_Time = 0;  // seconds left of a challenge
  /// `Reverse_Time` when the last checkpoint was taken; a revive after a time-up restores it.
  float reverseTimeAtCheckpoint = 0;

  TrackGenerator* trackGenerator = nullptr;
  /// The controlled vehicle; each new one registers itself here after its first frame.
  engine::Handle<Motorcycle_Controller> playerBike;
  /// The complete player vehicle with its rider; respawned at checkpoints.
  engine::Prefab playerBikePrefab;
  /// The vehicle camera rig ("Finish", "Crash", "InAir", "Far1", "Far2").
  engine::CameraRig* bikeVirtualCamAnimator = nullptr;
  engine::GameObject* frontParticles = nullptr;
  engine::GameObject* backParticles = nullptr;
  engine::GameObject* completeCamera = nullptr;
  std::vector<engine::GameObject*> Level1Triggers;
  std::vector<engine::GameObject*> Level2Triggers;
  std::vector<engine::GameObject*> checkList;
  engine::Prefab checkpointSliderPrefab;

  // Music and ambience: one clip of each drawn per race.
  engine::AudioSource* BGMAudioSource = nullptr;
  std::vector<std::string> BGMAudioClips = {"music-1", "music-2"};
  engine::AudioSource* AmbianceAudioSource = nullptr;
  std::vector<std::string> AmbianceAudioClips = {"ambience"};

  // Weather, wired by the scene; the race flow drives it.
  bool useRain = true;
  std::vector<engine::GameObject*> rainParticles;
  engine::AudioSource* rainAudioSource = nullptr;
  engine::GameObject* thunderLight = nullptr;
  engine::AudioSource* thunderAudioSource = nullptr;
  std::vector<std::string> thunderAudios = {"thunder"};

  // Camera-angle tool of the recording rig.
  engine::Animator* _animator = nullptr;
  engine::CanvasGroup* MainUIPanel = nullptr;
  /// Objects the asset release destroys.
  std::vector<engine::GameObject*> deletethese;

 private:
  void PlayMusic();
  void DrawWeather();
  void PlayCameraAngle();
  void LogStartEvent();
  void ShowLevelNumber();
  void ShowPauseButton();
  void TimeUp();
  void SetProgress(float value);
  void HideFailurePanels();
  void ShowDoubledCoins();

  float TotalDistanceCovered = 0;
  float ratio = 0;
  int videoInt = 0;
  engine::SequenceHandle thunderSequence;
  const engine::Transform* snapshotPoint = nullptr;
};
