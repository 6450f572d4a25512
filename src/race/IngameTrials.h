#pragma once

#include "platform/core/Behaviour.h"

/// Trial kinds.
enum class Trial { Character = 0, Vehicle = 1, Level = 2, All = 3 };

/// Trial rides of a locked vehicle, rider or level: the pending trial lives in the settings
/// store until a race reads it, and is cleared here.
class IngameTrials final : public engine::Behaviour {
 public:
  /// Which trial keys this component deals with.
  Trial TrialType = Trial::All;

  /// Deletes the trial keys of this component's kind ("TrialCharacter", "TrialVehicle",
  /// "TrialLevel"; all three for `All`).
  void DeleteTrialPref();
};
