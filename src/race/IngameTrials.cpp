#include "race/IngameTrials.h"

#include <charconv>
#include <string>

#include "data/GameEconomy.h"
#include "data/SettingsKeys.h"
#include "menu/MainMenuController.h"
#include "menu/MenuObjects.h"
#include "menu/MenuRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Settings.h"
#include "platform/ui/Text.h"
#include "rewards/RewardedVideoRequest.h"

using engine::GameObject;
using engine::Log;
using engine::Settings;
using Type = RewardedAdsManager::RewardedVideoType;

namespace {

void DeleteIfPresent(const engine::IntKey& key) {
  if (Settings::HasKey(key.name)) Settings::DeleteKey(key.name);
}

// The whole text as a number, or 0.
int LevelNumber(const std::string& text) {
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc{} && end == text.data() + text.size() ? n : 0;
}

}  // namespace

void IngameTrials::Start() {
  // Only the menu controller's own component receives the videos: the trial buttons' components
  // come and go with their lists, and the race has no garage to put a trial in.
  if (!gameObject()->GetComponent<MainMenuController>()) return;
  MMController = gameObject();
  RewardedAdsManager::SetReceiver(Type::FreeCharacter, *this, [this] { CharacterTrail(); });
  RewardedAdsManager::SetReceiver(Type::FreeRide, *this, [this] { VehicleTrial(); });
  RewardedAdsManager::SetReceiver(Type::FreeLevel, *this, [this] {
    if (RewardedAdsManager::reward) LevelTrial(RewardedAdsManager::reward->LevelNo);
  });
}

MainMenuController* IngameTrials::Menu() {
  if (!MMController && MainMenuController::instance) {
    MMController = MainMenuController::instance->gameObject();
  }
  return MMController ? MMController->GetComponent<MainMenuController>() : nullptr;
}

int IngameTrials::LevelOnButton() const {
  const engine::Transform* parent = transform().parent();
  const engine::Transform* levelButton = parent ? parent->parent() : nullptr;
  const engine::Transform* label = levelButton ? levelButton->Find("LevelButtonText") : nullptr;
  const auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
  return text ? LevelNumber(text->text) : 0;
}

void IngameTrials::PlayTrial() {
  Type type = Type::None;
  int levelNo = 0;
  switch (TrialType) {
    case Trial::Level:
      levelNo = LevelOnButton();
      if (levelNo < 1) {
        Log::Line("Level trial: the level button shows no level number");
        return;
      }
      type = Type::FreeLevel;
      break;
    case Trial::Vehicle:
      type = Type::FreeRide;
      break;
    case Trial::Character:
      type = Type::FreeCharacter;
      break;
    case Trial::All:
      return;
  }
  if (!RequestRewardedVideo(type, levelNo)) {
    if (MainMenuController* menu = Menu()) SetShown(menu->rewardedVideoNotAvailablePanel, true);
  }
}

void IngameTrials::CharacterTrail() {
  MainMenuController* menu = Menu();
  GameEconomy* eco = Catalogue();
  if (!menu || !eco) return;
  const int shown = menu->CharactercurrentItemId - 1;
  if (shown < 0 || shown >= int(eco->characters.size())) {
    Log::Line("Rider trial: no rider " + std::to_string(shown + 1) + " is shown");
    return;
  }
  DeleteIfPresent(SettingsKeys::TrialCharacter);
  menu->ResetFreeTrial(0);
  eco->characters[size_t(shown)].freeTrial = true;
  Settings::Set(SettingsKeys::TrialCharacter, shown);
  // A locked rider equips nothing: the garage only moves on, keeping the trial rider on show.
  menu->equipCharacterItembuttonclicked();
}

void IngameTrials::VehicleTrial() {
  MainMenuController* menu = Menu();
  GameEconomy* eco = Catalogue();
  if (!menu || !eco) return;
  const int shown = menu->currentItemId - 1;
  if (shown < 0 || shown >= int(eco->vehicles.size())) {
    Log::Line("Vehicle trial: no vehicle " + std::to_string(shown + 1) + " is shown");
    return;
  }
  DeleteIfPresent(SettingsKeys::TrialVehicle);
  menu->ResetFreeTrial(1);
  eco->vehicles[size_t(shown)].freeTrial = true;
  Settings::Set(SettingsKeys::TrialVehicle, shown);
  menu->EquipVehicleItemButtonClicked();
}

void IngameTrials::LevelTrial(int i) {
  MMController = nullptr;  // the scene's menu controller, whoever set it before
  MainMenuController* menu = Menu();
  if (!menu) return;
  if (i < 1 || i > menurules::kLevelsPerMode) {
    Log::Line("Level trial: no level " + std::to_string(i));
    return;
  }
  // A race start is refused while a panel change runs: a trial key stored then would turn the
  // player's next race into this trial.
  if (menu->TransitionRunning()) {
    Log::Line("Level trial: the menu is changing screens; level " + std::to_string(i) +
              " does not start");
    return;
  }
  DeleteIfPresent(SettingsKeys::TrialLevel);
  Settings::Set(SettingsKeys::TrialLevel, i);
  menu->StartMission_FromLevelSelection(i);
}

void IngameTrials::DeleteTrialPref() {
  const bool all = TrialType == Trial::All;
  if (all || TrialType == Trial::Character) DeleteIfPresent(SettingsKeys::TrialCharacter);
  if (all || TrialType == Trial::Vehicle) DeleteIfPresent(SettingsKeys::TrialVehicle);
  if (all || TrialType == Trial::Level) DeleteIfPresent(SettingsKeys::TrialLevel);
}

void IngameTrials::RewardedVideoComplete() {
  if (RewardedAdsManager::reward) RewardedAdsManager::reward->RewardGiven();
}
