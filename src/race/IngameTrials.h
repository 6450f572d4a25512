#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class GameObject;
}
class MainMenuController;

/// Trial kinds.
enum class Trial { Character = 0, Vehicle = 1, Level = 2, All = 3 };

/// Trial rides of a locked vehicle, rider or level: a trial button plays a rewarded video, and
/// when it has been watched the menu stores the trial in the settings store, where it stays until
/// a return to the menu clears it; the race rides the trial item or level instead of the player's
/// own and grants nothing. One sits on each trial button, one on the menu controller's object
/// (it receives the finished trial videos) and one on the race HUD's object (it ends the trial).
class IngameTrials final : public engine::Behaviour {
 public:
  /// Which trial this component starts, and which trial keys it clears.
  Trial TrialType = Trial::All;
  /// The menu controller's object: set on the trial buttons, found at run time otherwise.
  engine::GameObject* MMController = nullptr;

  /// On the menu controller's object: registers the three trial rewards with the dispatcher.
  void Start() override;

  /// A trial button: asks for the rewarded video of this component's kind (a level trial for the
  /// level whose button carries this one); shows the menu's "no video" panel when none can show.
  /// A kind of All asks for nothing.
  void PlayTrial();
  /// The rider shown in the garage goes on trial, and the garage moves on to the vehicles.
  void CharacterTrail();
  /// The vehicle shown in the garage goes on trial, and the garage moves on to the modes.
  void VehicleTrial();
  /// Level `i` of the current mode goes on trial and its race starts.
  void LevelTrial(int i);

  /// Deletes the trial keys of this component's kind ("TrialCharacter", "TrialVehicle",
  /// "TrialLevel"; all three for `All`).
  void DeleteTrialPref();

  /// Grants the pending rewarded video's reward.
  void RewardedVideoComplete();

  /// The number on the level button carrying this trial button (the text of "LevelButtonText"
  /// under this object's grandparent), or 0 when there is none.
  int LevelOnButton() const;

 private:
  MainMenuController* Menu();
};
