#include "race/IngameTrials.h"

#include "data/SettingsKeys.h"
#include "platform/device/Settings.h"

void IngameTrials::DeleteTrialPref() {
  using engine::Settings;
  const bool all = TrialType == Trial::All;
  if ((all || TrialType == Trial::Character) &&
      Settings::HasKey(SettingsKeys::TrialCharacter.name)) {
    Settings::DeleteKey(SettingsKeys::TrialCharacter.name);
  }
  if ((all || TrialType == Trial::Vehicle) && Settings::HasKey(SettingsKeys::TrialVehicle.name)) {
    Settings::DeleteKey(SettingsKeys::TrialVehicle.name);
  }
  if ((all || TrialType == Trial::Level) && Settings::HasKey(SettingsKeys::TrialLevel.name)) {
    Settings::DeleteKey(SettingsKeys::TrialLevel.name);
  }
}
