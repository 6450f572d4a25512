#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
class IK_Snap1;
class Motorcycle_Controller;
class VehicleSettings_Gameplay;

/// The player assembly on the root of the player vehicle template: shows and tunes the chosen
/// vehicle model and rider, and owns the two endings of a ride, the finish and the crash.
class PlayerScript final : public engine::Behaviour {
 public:
  /// One rider of the template.
  struct Character {
    IK_Snap1* characterIKSnap = nullptr;
    engine::Animator* characterAnimator = nullptr;
    engine::Transform* spine1 = nullptr;  // carries the body volume
    engine::Transform* crashCamTarget = nullptr;
    std::vector<engine::GameObject*> objects;
  };

  void Awake() override;

  /// Shows and tunes the chosen vehicle model.
  void SetupVehicle();
  /// Shows the chosen rider and wires it into the controller and the pose.
  void SetupCharacter();
  /// The rider's body touched the finish.
  void OnFinishLineReached();
  /// The controller carried out a crash.
  void OnCrashed();
  /// A failed bonus level pays the coins collected and the stunt points.
  void RewardCoinsOnBonusFailed();

  /// The device's warning-strength haptic pulse; unset where the device has none.
  static std::function<void()> warningPulse;

  Motorcycle_Controller* motorcycleController = nullptr;
  int activeCharacter = 0;
  int activeVehicle = 0;
  std::vector<Character> characters;                        // catalogue order
  std::vector<VehicleSettings_Gameplay*> vehiclesSettings;  // catalogue order
  std::vector<std::string> FinshAnimation;

 private:
  engine::Sequence OnCrashedCoroutine();
  void BreakApart();
  void ExplodeBody();
  // The endings, each its own step so the race flow can fill it in.
  void FinishOutcome();
  void BailoutEnding();
  void CrashEnding();
  engine::Sequence AfterCrashWait();
};
