#include "menu/MainMenuController.h"

#include <SDL_scancode.h>

#include <string>

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "data/SettingsKeys.h"
#include "menu/LevelsStars.h"
#include "menu/hintLoading.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Settings.h"
#include "platform/input/Input.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "platform/ui/TweenToggle.h"
#include "platform/ui/UiImage.h"
#include "race/IngameTrials.h"

MainMenuController* MainMenuController::instance = nullptr;
int MainMenuController::modeType = 0;
bool MainMenuController::firstMainMenu = true;
bool MainMenuController::showLevelSelection = false;
bool MainMenuController::showModeSelection = false;
std::function<void()> MainMenuController::resetNumberOfRevivals;

namespace {

using namespace engine;

// A Challange list opens once this many Simple levels are unlocked; Multiplayer once this many
// Challange levels are.
constexpr int kChallangeOpensAt = 30;
constexpr int kMultiplayerOpensAt = 15;
// Seconds of game time the loading panel shows before the race scene starts loading.
constexpr float kLoadingPanelSeconds = 4;

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

bool Shown(const GameObject* object) {
  return object && object->activeSelf();
}

// The mode button's two looks: its first child image unlocked, its second locked.
void ShowUnlockedLook(GameObject* modeButton) {
  if (!modeButton) return;
  const auto& children = modeButton->transform().children();
  if (children.size() < 2) return;
  if (auto* image = children[0]->gameObject().GetComponent<UiImage>()) image->SetEnabled(true);
  if (auto* image = children[1]->gameObject().GetComponent<UiImage>()) image->SetEnabled(false);
}

GameEconomy* Catalogue() {
  return EconomyManager::instance ? EconomyManager::instance->Game_Eco : nullptr;
}

}  // namespace

void MainMenuController::OnEnable() {
  instance = this;
}

void MainMenuController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MainMenuController::Start() {
  Time::SetTimeScale(1);
  if (auto* trials = gameObject()->GetComponent<IngameTrials>()) trials->DeleteTrialPref();
  if (resetNumberOfRevivals) resetNumberOfRevivals();
  ResetFreeTrial(2);
  LevelsUnlocked = Settings::Get(SettingsKeys::LevelsUnlocked);
  LevelsUnlockedChallangeMode = Settings::Get(SettingsKeys::ChallangeUnlocked);
  LevelsUnlockedMultiplayereMode = Settings::Get(SettingsKeys::MultiplayerUnlocked);
  AudioSystem::SetMasterVolume(1);
  UpdateModeLocks();
  LoadStatusBarData();
  ToggleFade();
  UnlockLevelButtons();
  SetShown(MMPanel, true);
  SetShown(statusBarPanel, true);
  if (firstMainMenu) {
    firstMainMenu = false;
    Analytics::LogEvent("MainMenuEvents", "DesignEvent", "MainScreen-First");
  }
  if (showLevelSelection) {
    showLevelSelection = false;
    SetShown(statusBarPanel, false);
    SetShown(MMPanel, false);
    SelectModeButton(modeType);
  }
  if (showModeSelection && Settings::Get(SettingsKeys::ShowModeSelection) == 0 &&
      LevelsUnlockedChallangeMode == 1) {
    MainMenuToModeSelection();
  }
}

void MainMenuController::Update() {
  if (Input::Main().GetKeyDown(SDL_SCANCODE_ESCAPE)) BackKeyPressed();
}

void MainMenuController::BackKeyPressed() {
  if (Shown(loading)) return;  // the race is on its way
  if (Shown(unlockModeWarning)) {
    SetShown(unlockModeWarning, false);
  } else if (Shown(congratsChallangePanel)) {
    SetShown(congratsChallangePanel, false);
  } else if (Shown(LSPanel) || Shown(LSPanelChallangeMode) || Shown(LSPanelMultiPlayereMode)) {
    LevelSelection_To_Modeselection();
  } else if (Shown(ModesPanel)) {
    ModeSelectionToMainMenu();
  }
}

void MainMenuController::PlayButton() {
  PlaySound(play_ButtonSound);
  Analytics::LogEvent("MainMenuEvents", "ButtonClicked", "PlayButton");
  StartCoroutine(MMToModes());
}

void MainMenuController::ModeSelectionToMainMenu() {
  PlaySound(Button_Sound);
  StartCoroutine(ModesToMM());
}

void MainMenuController::SelectModeButton(int modenum) {
  switch (modenum) {
    case 2:
      if (LevelsUnlockedChallangeMode >= kMultiplayerOpensAt) {
        StartCoroutine(ModeSelectionToLSMultiplayerMode());
        DecorateLevels(2);
      } else {
        if (unlockModeText) {
          unlockModeText->text = "Complete 15 Levels Of Challange Mode To Unlock This Mode!";
        }
        if (unlockModeTitle) unlockModeTitle->text = "MULTIPLAYER LOCKED";
        SetShown(unlockModeWarning, true);
      }
      break;
    case 1:
      if (LevelsUnlocked >= kChallangeOpensAt) {
        StartCoroutine(ModeSelectionToLSChallangeMode());
        DecorateLevels(1);
      } else {
        if (unlockModeText) {
          unlockModeText->text = "Complete 30 Levels Of Single Player Mode To Unlock This Mode!";
        }
        if (unlockModeTitle) unlockModeTitle->text = "CHALLENGE LOCKED";
        SetShown(unlockModeWarning, true);
      }
      break;
    case 0:
      StartCoroutine(ModeSelectionToLS());
      DecorateLevels(0);
      break;
    default:
      break;
  }
  modeType = modenum;
  Log::Line("modetype" + std::to_string(modenum));
  PlaySound(Button_Sound);
}

void MainMenuController::LevelSelection_To_Modeselection() {
  PlaySound(Button_Sound);
  StartCoroutine(LSToModeSelection());
}

void MainMenuController::MainMenuToModeSelection() {
  Log::Line("ModeSelectionOpen");
  StartCoroutine(MMTOMS());
}

void MainMenuController::StartMission_FromLevelSelection(int index) {
  PlaySound(Button_Sound);
  ResetFreeTrial(2);
  Settings::Set(SettingsKeys::CurrentLevel, index);
  LoadLevel(modeType == 0 ? 1 : 2);
}

void MainMenuController::LoadLevel(int levelno) {
  StartCoroutine(LoadingLevel(levelno));
}

void MainMenuController::ResetFreeTrial(int res) {
  GameEconomy* eco = Catalogue();
  if (!eco) return;
  if (res != 1) {
    for (Character& c : eco->characters) c.freeTrial = false;
  }
  if (res != 0) {
    for (Vehicles& v : eco->vehicles) v.freeTrial = false;
  }
}

void MainMenuController::CharacterSelection_To_Vehicleselection() {}

void MainMenuController::VehicleSelection_To_ModesSelection() {}

void MainMenuController::LoadStatusBarData() {
  GameEconomy* eco = Catalogue();
  if (!eco) return;
  for (Text* t : softCurrencyText) t->text = std::to_string(eco->userstats.User_Coins());
  for (Text* t : hardCurrencyText) t->text = std::to_string(eco->userstats.User_Gems());
}

Sequence MainMenuController::MMToModes() {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  SetShown(MMPanel, false);
  SetShown(ModesPanel, true);
  RefreshStatusBar();
  ToggleFade();
}

Sequence MainMenuController::ModesToMM() {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  SetShown(ModesPanel, false);
  SetShown(MMPanel, true);
  RefreshStatusBar();
  ToggleFade();
}

Sequence MainMenuController::ModeSelectionToLS() {
  co_await NextFrame{};
  SetShown(ModesPanel, false);
  SetShown(LSPanel, true);
  SetShown(statusBarPanel, false);
}

Sequence MainMenuController::ModeSelectionToLSChallangeMode() {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  SetShown(ModesPanel, false);
  SetShown(LSPanelChallangeMode, true);
  SetShown(statusBarPanel, false);
  ToggleFade();
}

Sequence MainMenuController::ModeSelectionToLSMultiplayerMode() {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  SetShown(ModesPanel, false);
  SetShown(LSPanelMultiPlayereMode, true);
  SetShown(statusBarPanel, false);
  ToggleFade();
}

Sequence MainMenuController::LSToModeSelection() {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  SetShown(LSPanel, false);
  SetShown(LSPanelChallangeMode, false);
  SetShown(LSPanelMultiPlayereMode, false);
  SetShown(ModesPanel, true);
  SetShown(statusBarPanel, true);
  ToggleFade();
}

Sequence MainMenuController::MMTOMS() {
  co_await NextFrame{};
  SetShown(MMPanel, false);
  Settings::Set(SettingsKeys::ShowModeSelection, 1);
  SetShown(congratsChallangePanel, true);
  SetShown(ModesPanel, true);
}

Sequence MainMenuController::LoadingLevel(int levelno) {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  SetShown(loading, true);
  if (auto* hints = loading ? loading->GetComponentInChildren<hintLoading>(true) : nullptr) {
    hints->gameObject()->SetActive(true);
    hints->StartCoroutine(hints->ShowHints());
  }
  co_await WaitForSeconds{kLoadingPanelSeconds};
  gameObject()->world().scenes().LoadSceneAsync(levelno);
}

void MainMenuController::UpdateModeLocks() {
  if (LevelsUnlocked >= kChallangeOpensAt) {
    SetShown(chalangeModeLockImage, false);
    ShowUnlockedLook(selectChallangeButton);
  }
  if (LevelsUnlockedChallangeMode >= kMultiplayerOpensAt) {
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

// Fills each button's stars from the mode's level table and sets the newest open level
// pulsing; once per list and scene load.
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
    auto* stars = buttons[size_t(i)]->gameObject()->GetComponentInChildren<LevelsStars>(true);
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

void MainMenuController::ToggleFade() {
  if (auto* toggle = FadePanel ? FadePanel->GetComponent<TweenToggle>() : nullptr) {
    toggle->Toggle();
  }
}

void MainMenuController::RefreshStatusBar() {
  if (!statusBarPanel) return;
  statusBarPanel->SetActive(false);
  statusBarPanel->SetActive(true);
}

void MainMenuController::PlaySound(const std::shared_ptr<const AudioClip>& clip) {
  auto* source = gameObject()->GetComponent<AudioSource>();
  if (clip && source) source->PlayOneShot(clip);
}
