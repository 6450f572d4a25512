#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"

namespace engine {
class GameObject;
class CameraRig;
}  // namespace engine
class Motorcycle_Controller;
class TrackGenerator;

/// The modes of a race (the same numbers as the menu's mode).
enum class LevelType { Simple = 0, Challange = 1, Multiplayer = 2, BonusLevel = 3 };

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

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Marks the shown checkpoints on the HUD's progress bar.
  void enableCheckpoint();
  /// Straight-line distance from the track's start segment to its end point; 0 without a track.
  float MeasureTrackDistance() const;
  /// Whether the race clock runs in this race once the countdown is over: not in bonus levels,
  /// nor on tutorial levels.
  bool RaceClockRuns() const;

  int BonusLoad = 5;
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
  std::vector<engine::GameObject*> checkList;
  engine::Prefab checkpointSliderPrefab;

  // Weather, wired by the scene; the race flow drives it.
  bool useRain = true;
  std::vector<engine::GameObject*> rainParticles;
  engine::GameObject* thunderLight = nullptr;
};
