#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Sequence.h"

namespace engine {
class GameObject;
}

/// What a tutorial hint teaches.
enum class TutorialType { race = 0, reverse = 1, brake = 2, leftTilt = 3, rigtTile = 4, hop = 5 };

/// The name `UIController::StartTutorial` takes for a kind ("race", ..., "RightTilt", "hop").
const char* TutorialName(TutorialType type);

/// A tutorial hint panel: closes 2 seconds after the taught control is used, or once it has
/// shown for `showSeconds` while the rider could act, and then shows the buttons it lists.
class Tutorialpanel final : public engine::Behaviour {
 public:
  TutorialType GetTutorialType = TutorialType::race;
  /// Game seconds the hint stays while the vehicle is controllable, used or not: a hint that
  /// waits for its control would cover the track all race.
  float showSeconds = 5;
  /// The panel has closed.
  bool shown = false;
  /// Shown when the panel closes.
  std::vector<engine::GameObject*> ActivatebuttonOnDisable;

  void OnEnable() override;
  void Update() override;
  /// Closes the hint.
  void disTutorial();

 private:
  engine::Sequence DisTutorialLater();
  float shownFor = 0;
};
