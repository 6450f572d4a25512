// Mode selection and the three level lists: unlock rules, decoration, auto-scroll, map pages and
// the start of a race.
#include <cmath>
#include <string>

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "data/SettingsKeys.h"
#include "menu/LevelsStars.h"
#include "menu/MainMenuController.h"
#include "menu/MenuObjects.h"
#include "menu/MenuRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "platform/ui/TweenToggle.h"
#include "platform/ui/UiImage.h"
#include "rewards/ServicesManager.h"

using namespace engine;

namespace {

// The mode button's two looks: its first child image unlocked, its second locked.
void ShowUnlockedLook(GameObject* modeButton) {
  if (!modeButton) return;
  const auto& children = modeButton->transform().children();
  if (children.size() < 2) return;
  if (auto* image = children[0]->gameObject().GetComponent<UiImage>()) image->SetEnabled(true);
  if (auto* image = children[1]->gameObject().GetComponent<UiImage>()) image->SetEnabled(false);
}

// Glides a list towards the target; true once it is within `stopWithin`.
bool Glide(ScrollRect* list, float target, float rate, float stopWithin) {
  if (!list) return true;
  const float at = menurules::ScrollStep(list->horizontalNormalizedPosition(), target, rate,
                                         float(Time::deltaTime()));
  list->SetHorizontalNormalizedPosition(at);
  return std::abs(at - target) <= stopWithin;
}

}  // namespace

void MainMenuController::UpdateModeLocks() {
  if (menurules::ChallangeOpen(LevelsUnlocked)) {
    SetShown(chalangeModeLockImage, false);
    ShowUnlockedLook(selectChallangeButton);
  }
  if (menurules::MultiplayerOpen(LevelsUnlockedChallangeMode)) {
    SetShown(multiplayerModeLockImage, false);
    ShowUnlockedLook(selectMultiplayerButton);
  }
}

void MainMenuController::UnlockLevelButtons() {
  const auto unlock = [](std::vector<Button*>& buttons, int unlocked) {
    for (int i = 0; i < unlocked && i < int(buttons.size()); ++i) {
      buttons[size_t(i)]->interactable = true;
      if (Transform* lock = buttons[size_t(i)]->transform().Find("Lock")) {
        lock->gameObject().SetActive(false);
      }
    }
  };
  unlock(levels, LevelsUnlocked);
  unlock(levelsChallangeMode, LevelsUnlockedChallangeMode);
  unlock(levelsMultiplayerMode, LevelsUnlockedMultiplayereMode);
}

void MainMenuController::SelectModeButton(int modenum) {
  // A mode press opens a list: ignored while another panel change is under way.
  if (TransitionRunning()) return;
  if (ServicesManager::instance) ServicesManager::instance->RequestInterstitial();
  switch (modenum) {
    case 2:
      if (menurules::MultiplayerOpen(LevelsUnlockedChallangeMode)) {
        BeginTransition(ModeSelectionToLSMultiplayerMode());
        LevelsInstantMultiplayer();
      } else {
        if (unlockModeText) {
          unlockModeText->text = "Complete 15 Levels Of Challange Mode To Unlock This Mode!";
        }
        if (unlockModeTitle) unlockModeTitle->text = "MULTIPLAYER LOCKED";
        SetShown(unlockModeWarning, true);
      }
      break;
    case 1:
      if (menurules::ChallangeOpen(LevelsUnlocked)) {
        BeginTransition(ModeSelectionToLSChallangeMode());
        LevelsInstantChallange();
      } else {
        if (unlockModeText) {
          unlockModeText->text = "Complete 30 Levels Of Single Player Mode To Unlock This Mode!";
        }
        if (unlockModeTitle) unlockModeTitle->text = "CHALLENGE LOCKED";
        SetShown(unlockModeWarning, true);
      }
      break;
    case 0:
      BeginTransition(ModeSelectionToLS());
      LevelsInstantSimple();
      break;
    default:
      break;
  }
  modeType = modenum;
  Log::Line("modetype" + std::to_string(modenum));
  PlaySound(Button_Sound);
}

Sequence MainMenuController::ModeSelectionToLS() {
  co_await NextFrame{};
  VehicleShowcaseReset();
  SetShown(ModesPanel, false);
  SetShown(itemsContainer, false);
  SetShown(LSPanel, true);
  SetShown(statusBarPanel, false);
  lerpLevelsScroller = true;
  inVehicleSelection = false;
  if (LevelsUnlocked != 1) {
    targetLevelsScrollerPosition =
        menurules::ScrollTarget(LevelsUnlocked, menurules::kLevelsPerMode);
  }
  EndTransition();
}

Sequence MainMenuController::ModeSelectionToLSChallangeMode() {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  VehicleShowcaseReset();
  SetShown(ModesPanel, false);
  SetShown(itemsContainer, false);
  SetShown(LSPanelChallangeMode, true);
  SetShown(statusBarPanel, false);
  startLerpForChallangeLevelSelection = true;
  ToggleFade();
  inVehicleSelection = false;
  if (LevelsUnlockedChallangeMode != 1) {
    targetLevelsScrollerPosition =
        menurules::ScrollTarget(LevelsUnlockedChallangeMode, menurules::kLevelsPerMode);
  }
  EndTransition();
}

Sequence MainMenuController::ModeSelectionToLSMultiplayerMode() {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  VehicleShowcaseReset();
  SetShown(ModesPanel, false);
  SetShown(itemsContainer, false);
  SetShown(LSPanelMultiPlayereMode, true);
  SetShown(statusBarPanel, false);
  startLerpForMultiplayerLevelSelection = true;
  ToggleFade();
  inVehicleSelection = false;
  if (LevelsUnlockedMultiplayereMode != 1 && !levelsMultiplayerMode.empty()) {
    targetLevelsScrollerPosition =
        float(LevelsUnlockedMultiplayereMode) / float(levelsMultiplayerMode.size());
  }
  EndTransition();
}

void MainMenuController::LevelsInstantSimple() {
  DecorateLevels(0);
}

void MainMenuController::LevelsInstantChallange() {
  DecorateLevels(1);
}

void MainMenuController::LevelsInstantMultiplayer() {
  DecorateLevels(2);
}

// Trial buttons on the locked Simple and Challange levels, each button's stars from the mode's
// level table, and the newest open level pulsing; once per list and scene load.
void MainMenuController::DecorateLevels(int mode) {
  if (decorated_[mode]) return;
  decorated_[mode] = true;
  std::vector<Button*>& buttons = mode == 0   ? levels
                                  : mode == 1 ? levelsChallangeMode
                                              : levelsMultiplayerMode;
  const int unlocked = mode == 0   ? LevelsUnlocked
                       : mode == 1 ? LevelsUnlockedChallangeMode
                                   : LevelsUnlockedMultiplayereMode;
  GameEconomy* eco = Catalogue();
  for (int i = 0; i < int(buttons.size()); ++i) {
    Button* button = buttons[size_t(i)];
    if (mode != 2 && !button->interactable && PlayLevelTrialButton) {
      if (GameObject* trial = PlayLevelTrialButton(button->gameObject())) {
        trial->transform().SetLocalPosition(PlayTrialButtonref);
      }
    }
    auto* stars = button->gameObject()->GetComponentInChildren<LevelsStars>(true);
    if (!stars || !eco) continue;
    if (mode == 0 && i < int(eco->level_details.size())) {
      stars->ApplyStars(eco->level_details[size_t(i)].id - 1);
    } else if (mode == 1 && i < int(eco->level_detailsChallange.size())) {
      stars->ApplyStarsChallange(eco->level_detailsChallange[size_t(i)].id - 1);
    } else if (mode == 2 && i < int(eco->level_detailsMultiplayer.size())) {
      stars->ApplyStarsMultiplayer(eco->level_detailsMultiplayer[size_t(i)].id - 1);
    }
  }
  if (unlocked >= 1 && unlocked <= int(buttons.size())) {
    Tween::Scale(buttons[size_t(unlocked - 1)]->transform(), {0.9f, 0.9f, 0.9f}, 0.6f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutQuad);
  }
}

void MainMenuController::ScrollLists() {
  if (lerpLevelsScroller && Glide(levelsScrollRect, targetLevelsScrollerPosition, 1, 0.005f)) {
    lerpLevelsScroller = false;
    ChangeIndexToTop(SimpleLevelsViewPort);
  }
  if (startLerpForChallangeLevelSelection &&
      Glide(LevelScrollBarForChallange, targetLevelsScrollerPosition, 2, 0.005f)) {
    startLerpForChallangeLevelSelection = false;
  }
  if (startLerpForMultiplayerLevelSelection &&
      Glide(LevelScrollBarForMultiplayer, targetLevelsScrollerPosition, 2, 0.001f)) {
    startLerpForMultiplayerLevelSelection = false;
  }
}

void MainMenuController::scollerValueChanged() {
  lerpLevelsScroller = false;
  Log::Line("chala");
}

void MainMenuController::NextMap() {
  PlaySound(Button_Sound);
  if (changingMap) return;
  if (currentMap - 1 >= int(maps.size()) - 1) return;
  if (currentMap <= 1) {
    StartCoroutine(MapChange(true));
  } else if (comingSoonMapsPanel && !comingSoonMapsPanel->activeSelf()) {
    comingSoonMapsPanel->SetActive(true);
  }
}

void MainMenuController::PreviousMap() {
  PlaySound(Button_Sound);
  if (changingMap || currentMap <= 1) return;
  StartCoroutine(MapChange(false));
}

Sequence MainMenuController::MapChange(bool changeToNext) {
  changingMap = true;
  auto toggleFade = [this] {
    if (auto* t = fadePanelMaps ? fadePanelMaps->GetComponent<TweenToggle>() : nullptr) {
      t->Toggle();
    }
  };
  toggleFade();
  co_await WaitForSeconds{0.5f};
  if (currentMap - 1 < int(maps.size())) SetShown(maps[size_t(currentMap - 1)], false);
  currentMap += changeToNext ? 1 : -1;
  if (currentMap - 1 < int(maps.size())) SetShown(maps[size_t(currentMap - 1)], true);
  toggleFade();
  changingMap = false;
}

void MainMenuController::StartMission_FromLevelSelection(int index) {
  if (TransitionRunning()) return;  // the level stays as it was
  PlaySound(Button_Sound);
  ResetFreeTrial(2);
  const int unlocked = modeType == 0   ? LevelsUnlocked
                       : modeType == 1 ? LevelsUnlockedChallangeMode
                                       : LevelsUnlockedMultiplayereMode;
  Settings::Set(
      SettingsKeys::CurrentLevel,
      menurules::PlayableLevel(index, unlocked, Settings::HasKey(SettingsKeys::TrialLevel.name)));
  LoadLevel(modeType == 0 ? 1 : 2);
}

void MainMenuController::StartMission() {
  if (TransitionRunning()) return;
  PlaySound(Button_Sound);
  // The stored level may come from a damaged store: the race gets an open one.
  Settings::Set(SettingsKeys::CurrentLevel,
                menurules::PlayableLevel(Settings::Get(SettingsKeys::CurrentLevel), LevelsUnlocked,
                                         Settings::HasKey(SettingsKeys::TrialLevel.name)));
  LoadLevel(1);
}
