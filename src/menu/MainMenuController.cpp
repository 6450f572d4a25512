// The menu's start-up, its panel changes and the hand-over to a race.
#include "menu/MainMenuController.h"

#include <string>

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "data/SettingsKeys.h"
#include "menu/AppExitScript.h"
#include "menu/MenuObjects.h"
#include "menu/MenuRules.h"
#include "menu/ShareScreenShot.h"
#include "menu/hintLoading.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/services/Analytics.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenToggle.h"
#include "race/IngameTrials.h"
#include "rewards/DailyRewared.h"
#include "rewards/RewardedAdsManager.h"
#include "rewards/ServicesManager.h"

MainMenuController* MainMenuController::instance = nullptr;
int MainMenuController::modeType = 0;
bool MainMenuController::firstMainMenu = true;
bool MainMenuController::showLevelSelection = false;
bool MainMenuController::showModeSelection = false;
std::function<void()> MainMenuController::resetNumberOfRevivals;

namespace {

using namespace engine;

// Seconds of game time the loading panel shows before the race scene starts loading.
constexpr float kLoadingPanelSeconds = 4;

bool Shown(const GameObject* object) {
  return object && object->activeSelf();
}

int EquippedVehicle() {
  GameEconomy* eco = Catalogue();
  return eco ? eco->userstats.User_Current_Vehicle() : 0;
}

int EquippedCharacter() {
  GameEconomy* eco = Catalogue();
  return eco ? eco->userstats.User_Current_Character() : 0;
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
  using SettingsKeys::ChallangeUnlocked, SettingsKeys::MultiplayerUnlocked;
  LevelsUnlocked = menurules::ClampedCounter(Settings::Get(SettingsKeys::LevelsUnlocked),
                                             SettingsKeys::LevelsUnlocked.name);
  LevelsUnlockedChallangeMode =
      menurules::ClampedCounter(Settings::Get(ChallangeUnlocked), ChallangeUnlocked.name);
  LevelsUnlockedMultiplayereMode =
      menurules::ClampedCounter(Settings::Get(MultiplayerUnlocked), MultiplayerUnlocked.name);
  AudioSystem::SetMasterVolume(1);
  UpdateModeLocks();
  LoadSettings();
  LoadStatusBarData();
  ToggleFade();
  UnlockLevelButtons();
  SetShown(MMPanel, true);
  SetShown(statusBarPanel, true);
  DoubleAllCoinsButtonSetting();
  using VideoType = RewardedAdsManager::RewardedVideoType;
  RewardedAdsManager::SetReceiver(VideoType::AllCoins2x, *this,
                                  [this] { GiveReward_AllCoins2x(); });
  RewardedAdsManager::SetReceiver(VideoType::FreeCoins, *this, [this] { GiveReward_FreeCoins(); });
  if (firstMainMenu) {
    firstMainMenu = false;
    Analytics::LogEvent("MainMenuEvents", "DesignEvent", "MainScreen-First");
  }
  currentItemId =
      menurules::ClampedIndex(EquippedVehicle(), int(itemsObjects.size()), "Equipped vehicle") + 1;
  if (currentItemId - 1 < int(itemsObjects.size())) {
    SetShown(itemsObjects[size_t(currentItemId - 1)], true);
  }
  SetItemInfo(currentItemId - 1);
  CharactercurrentItemId =
      menurules::ClampedIndex(EquippedCharacter(), int(characterobjects.size()),
                              "Equipped character") +
      1;
  ShowCharacter(CharactercurrentItemId - 1);
  SetShown(CharacterSelectionContainer, true);
  if (showLevelSelection) {
    showLevelSelection = false;
    SetShown(statusBarPanel, false);
    SetShown(MMPanel, false);
    SelectModeButton(modeType);
    PlayMusic(characterSelectionSound);
  }
  if (showModeSelection && Settings::Get(SettingsKeys::ShowModeSelection) == 0 &&
      LevelsUnlockedChallangeMode == 1) {
    MainMenuToModeSelection();
  }
  if (mainCanvas) {
    mainCanvas->matchWidthOrHeight =
        Device::ModelName().find("iPad") != std::string::npos ? 0.0f : 1.0f;
  }
}

void MainMenuController::Update() {
  ScrollLists();
  UpdateStatBars();
}

void MainMenuController::BackKeyPressed() {
  // Mid-change the screen under the key is on its way out (and the race, once loading).
  if (transitionRunning_) return;
  // A message over the screen closes first.
  for (GameObject* message :
       {unlockModeWarning, congratsChallangePanel, comingSoonMapsPanel, insufficientDiamondsPanel,
        insufficientEnergyPanel, EnergyRefilledPanel, rewardedVideoNotAvailablePanel,
        allCoins2xCongrats, dailyReward ? dailyReward->videoNotAvail : nullptr,
        dailyReward ? dailyReward->dailyRewardPanel : nullptr}) {
    if (Shown(message)) {
      SetShown(message, false);
      return;
    }
  }
  if (Shown(settingsPanel)) {
    DiscardSettings();
  } else if (Shown(MiSPanel)) {
    SelectMissionBackButtonClicked();
  } else if (Shown(LSPanel) || Shown(LSPanelChallangeMode) || Shown(LSPanelMultiPlayereMode)) {
    LevelSelection_To_Modeselection();
  } else if (Shown(ModesPanel)) {
    ModeSelection_To_Vehicleselection();
  } else if (Shown(VSPanel)) {
    if (garageFromLevelList_) {
      VehicleSelection_To_LevelSelection();
    } else {
      VehicleSelection_To_CharacetrSelection();
    }
  } else if (Shown(CSPanel)) {
    if (garageFromLevelList_) {
      CharacterSelection_To_LevelSelection();
    } else {
      BackToMM();
    }
  } else if (Shown(MMPanel)) {
    ExitApp();
  }
}

// --- Transitions ---

bool MainMenuController::BeginTransition(Sequence sequence) {
  // A second change while one waits would leave two panels showing, or none: that press is
  // ignored, its sound and analytics too.
  if (transitionRunning_) return false;
  transitionRunning_ = true;
  StartCoroutine(std::move(sequence));
  return true;
}

void MainMenuController::PlayButton() {
  if (!BeginTransition(MMToCS())) return;
  PlaySound(play_ButtonSound);
  PlayMusic(characterSelectionSound);
  Analytics::LogEvent("MainMenuEvents", "ButtonClicked", "PlayButton");
  garageFromLevelList_ = false;
}

void MainMenuController::BackToMM() {
  if (!BeginTransition(CSToMM())) return;
  PlaySound(Button_Sound);
  PlayMusic(menuSound);
}

void MainMenuController::CharacterSelection_To_Vehicleselection() {
  if (!BeginTransition(CSToVS())) return;
  PlaySound(Button_Sound);
}

void MainMenuController::VehicleSelection_To_CharacetrSelection() {
  if (!BeginTransition(VSToCS())) return;
  PlaySound(Button_Sound);
}

void MainMenuController::VehicleSelection_To_ModesSelection() {
  BeginTransition(VSToModeSelection());
}

void MainMenuController::ModeSelection_To_Vehicleselection() {
  if (!BeginTransition(ModeSelectionToVS())) return;
  PlaySound(Button_Sound);
}

void MainMenuController::LevelSelection_To_Modeselection() {
  if (!BeginTransition(LSToModeSelection())) return;
  PlaySound(Button_Sound);
}

void MainMenuController::SelectMissionButtonClicked() {
  if (!BeginTransition(LSToMiS())) return;
  PlaySound(Button_Sound);
}

void MainMenuController::SelectMissionBackButtonClicked() {
  if (!BeginTransition(MiSToLS())) return;
  PlaySound(Button_Sound);
}

void MainMenuController::LevelSelection_To_Char_Selection(int index) {
  if (!BeginTransition(LSToCS())) return;
  PlaySound(Button_Sound);
  Settings::Set(SettingsKeys::CurrentLevel,
                menurules::PlayableLevel(index, LevelsUnlocked,
                                         Settings::HasKey(SettingsKeys::TrialLevel.name)));
  garageFromLevelList_ = true;
}

void MainMenuController::CharacterSelection_To_LevelSelection() {
  if (!BeginTransition(CSToLS())) return;
  PlaySound(Button_Sound);
}

void MainMenuController::LevelSelection_To_Vehicleselection() {
  if (!BeginTransition(LSToVS())) return;
  PlaySound(Button_Sound);
  garageFromLevelList_ = true;
}

void MainMenuController::VehicleSelection_To_LevelSelection() {
  if (!BeginTransition(VSToLS())) return;
  PlaySound(Button_Sound);
}

void MainMenuController::MainMenuToModeSelection() {
  if (!BeginTransition(MMTOMS())) return;
  Log::Line("ModeSelectionOpen");
}

Sequence MainMenuController::MMToCS() {
  ToggleFade();
  CharacterShowcaseReset();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  SetShown(CSPanel, true);
  SetShown(MMPanel, false);
  RefreshStatusBar();
  ToggleFade();
  if (ServicesManager::instance) ServicesManager::instance->RequestBottomBannerNetworkB();
  EndTransition();
}

Sequence MainMenuController::CSToMM() {
  ToggleFade();
  CharacterShowcaseReset();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  SetShown(CSPanel, false);
  SetShown(MMPanel, true);
  RefreshStatusBar();
  ToggleFade();
  if (ServicesManager::instance) {
    ServicesManager::instance->HideAllBannerViews();
    ServicesManager::instance->RequestBottomBannerNetworkB();
  }
  EndTransition();
}

Sequence MainMenuController::CSToVS() {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  if (!Settings::HasKey(SettingsKeys::TrialCharacter.name)) {
    CharacterShowcaseReset();
  } else {
    Setcharacetrinfo(CharactercurrentItemId - 1);
  }
  SetShown(CSPanel, false);
  SetShown(itemsContainer, true);
  SetShown(CharacterSelectionContainer, false);
  SetShown(VSPanel, true);
  RefreshStatusBar();
  ToggleFade();
  inVehicleSelection = true;
  EndTransition();
}

Sequence MainMenuController::VSToCS() {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  VehicleShowcaseReset();
  SetShown(VSPanel, false);
  SetShown(itemsContainer, false);
  SetShown(CharacterSelectionContainer, true);
  SetShown(CSPanel, true);
  RefreshStatusBar();
  ToggleFade();
  inVehicleSelection = false;
  const int voice = CharactercurrentItemId - 1;
  if (voice >= 0 && voice < int(Characters_Sound.size()))
    PlaySound(Characters_Sound[size_t(voice)]);
  EndTransition();
}

Sequence MainMenuController::VSToModeSelection() {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  if (!Settings::HasKey(SettingsKeys::TrialVehicle.name)) {
    VehicleShowcaseReset();
  } else {
    SetItemInfo(currentItemId - 1);
  }
  SetShown(VSPanel, false);
  SetShown(itemsContainer, false);
  SetShown(ModesPanel, true);
  ToggleFade();
  inVehicleSelection = false;
  EndTransition();
}

Sequence MainMenuController::ModeSelectionToVS() {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  SetShown(ModesPanel, false);
  SetShown(itemsContainer, true);
  SetShown(VSPanel, true);
  SetShown(statusBarPanel, true);
  SetShown(CharacterSelectionContainer, false);
  ToggleFade();
  inVehicleSelection = true;
  EndTransition();
}

Sequence MainMenuController::LSToModeSelection() {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  SetShown(LSPanel, false);
  SetShown(LSPanelChallangeMode, false);
  SetShown(LSPanelMultiPlayereMode, false);
  SetShown(itemsContainer, true);
  SetShown(ModesPanel, true);
  SetShown(statusBarPanel, true);
  lerpLevelsScroller = false;
  startLerpForChallangeLevelSelection = false;
  startLerpForMultiplayerLevelSelection = false;
  ToggleFade();
  inVehicleSelection = true;
  EndTransition();
}

Sequence MainMenuController::LSToMiS() {
  ToggleFade();
  if (missionLevelText) {
    const int level =
        menurules::PlayableLevel(Settings::Get(SettingsKeys::CurrentLevel), LevelsUnlocked, false);
    missionLevelText->text = "LEVEL " + std::to_string(level);
  }
  co_await WaitForSeconds{fadePanelAnimationDelay};
  SetShown(LSPanel, false);
  SetShown(MiSPanel, true);
  RefreshStatusBar();
  ToggleFade();
  EndTransition();
}

Sequence MainMenuController::MiSToLS() {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  SetShown(MiSPanel, false);
  SetShown(LSPanel, true);
  RefreshStatusBar();
  ToggleFade();
  EndTransition();
}

Sequence MainMenuController::LSToCS() {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  SetShown(LSPanel, false);
  SetShown(CharacterSelectionContainer, true);
  SetShown(CSPanel, true);
  RefreshStatusBar();
  ToggleFade();
  EndTransition();
}

Sequence MainMenuController::CSToLS() {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  CharacterShowcaseReset();
  SetShown(CSPanel, false);
  SetShown(CharacterSelectionContainer, false);
  SetShown(LSPanel, true);
  RefreshStatusBar();
  ToggleFade();
  garageFromLevelList_ = false;
  EndTransition();
}

Sequence MainMenuController::LSToVS() {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  SetShown(LSPanel, false);
  SetShown(itemsContainer, true);
  SetShown(VSPanel, true);
  RefreshStatusBar();
  ToggleFade();
  inVehicleSelection = true;
  EndTransition();
}

Sequence MainMenuController::VSToLS() {
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  VehicleShowcaseReset();
  SetShown(VSPanel, false);
  SetShown(itemsContainer, false);
  SetShown(LSPanel, true);
  RefreshStatusBar();
  ToggleFade();
  inVehicleSelection = false;
  targetLevelsScrollerPosition = menurules::ScrollTarget(LevelsUnlocked, int(levels.size()));
  lerpLevelsScroller = true;
  if (levelsScrollRectViewport) levelsScrollRectViewport->SetEnabled(true);
  garageFromLevelList_ = false;
  EndTransition();
}

Sequence MainMenuController::MMTOMS() {
  co_await NextFrame{};
  SetShown(MMPanel, false);
  Settings::Set(SettingsKeys::ShowModeSelection, 1);
  SetShown(congratsChallangePanel, true);
  SetShown(itemsContainer, false);
  SetShown(ModesPanel, true);
  SetShown(CharacterSelectionContainer, false);
  EndTransition();
}

// --- Loading a race ---

void MainMenuController::LoadLevel(int levelno) {
  BeginTransition(LoadingLevel(levelno));
}

Sequence MainMenuController::LoadingLevel(int levelno) {
  if (ServicesManager::instance) {
    ServicesManager::instance->HideAllBannerViews();
    ServicesManager::instance->RequestBigBannerNetworkB();
  }
  ToggleFade();
  co_await WaitForSeconds{fadePanelAnimationDelay};
  SetShown(loading, true);
  if (auto* hints = loading ? loading->GetComponentInChildren<hintLoading>(true) : nullptr) {
    hints->gameObject()->SetActive(true);
    hints->StartCoroutine(hints->ShowHints());
  }
  co_await WaitForSeconds{kLoadingPanelSeconds};
  // The panel change stays under way until the scene goes: no press starts another.
  gameObject()->world().scenes().LoadSceneAsync(levelno);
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

// --- Showcases ---

void MainMenuController::VehicleShowcaseReset() {
  const int count = int(itemsObjects.size());
  if (currentItemId - 1 >= 0 && currentItemId - 1 < count) {
    SetShown(itemsObjects[size_t(currentItemId - 1)], false);
  }
  currentItemId = menurules::ClampedIndex(EquippedVehicle(), count, "Equipped vehicle") + 1;
  if (currentItemId - 1 < count) SetShown(itemsObjects[size_t(currentItemId - 1)], true);
  SetItemInfo(currentItemId - 1);
}

void MainMenuController::CharacterShowcaseReset() {
  const int count = int(characterobjects.size());
  if (CharactercurrentItemId - 1 >= 0 && CharactercurrentItemId - 1 < count) {
    SetShown(characterobjects[size_t(CharactercurrentItemId - 1)], false);
  }
  CharactercurrentItemId =
      menurules::ClampedIndex(EquippedCharacter(), count, "Equipped character") + 1;
  ShowCharacter(CharactercurrentItemId - 1);
}

// Shows the character object with its browsing look (first child) and refreshes its info.
void MainMenuController::ShowCharacter(int index) {
  if (index >= 0 && index < int(characterobjects.size())) {
    GameObject* character = characterobjects[size_t(index)];
    SetShown(character, true);
    const auto& looks = character->transform().children();
    if (looks.size() >= 1) looks[0]->gameObject().SetActive(true);
    if (looks.size() >= 2) looks[1]->gameObject().SetActive(false);
  }
  Setcharacetrinfo(index);
}

// --- Main-screen actions ---

void MainMenuController::OpenLink(const std::string& address) {
  if (address.empty()) return;
  if (openAddress) openAddress(address);
}

void MainMenuController::More() {
  PlaySound(Button_Sound);
  OpenLink(moreAddress);
}

void MainMenuController::Rate() {
  PlaySound(Button_Sound);
  OpenLink(rateAddress);
}

void MainMenuController::PrivacyPolicy() {
  PlaySound(Button_Sound);
  OpenLink(privacyPolicyAddress);
}

void MainMenuController::Corvale() {
  PlaySound(Button_Sound);
}

void MainMenuController::RateUsClicked() {
  PlaySound(Button_Sound);
  Analytics::LogEvent("MainMenuEvents", "ButtonClicked", "RateUs");
  OpenLink(storeRatingAddress);
}

void MainMenuController::ShareClicked() {
  PlaySound(Button_Sound);
  Analytics::LogEvent("MainMenuEvents", "ButtonClicked", "ShareClicked");
  if (ShareScreenShot::instance) ShareScreenShot::instance->ShareGame_Simple();
}

void MainMenuController::MoreApps() {
  PlaySound(Button_Sound);
  OpenLink(developerPageAddress);
  Analytics::LogEvent("MainMenuEvents", "ButtonClicked", "MoreApps");
}

void MainMenuController::ExitApp() {
  if (AppExitScript::instance) AppExitScript::instance->EscapePressed();
}

void MainMenuController::PlayClapSpund() {
  PlaySound(ClapSound);
}

void MainMenuController::UnloadKaradoSub() {
  for (GameObject* object : deletethese) {
    if (object) Destroy(object);
  }
  // Clips, pictures and fonts stay loaded for the whole run: there is nothing else to release.
  Log::Line("UnloadKaradoSub: released " + std::to_string(deletethese.size()) + " objects");
  deletethese.clear();
}

void MainMenuController::Kaamkabunloadkardo() {
  // The assets are shared by every scene and kept for the run: nothing to unload.
  Log::Line("Kaamkabunloadkardo: nothing to unload");
}

void MainMenuController::ChangeIndexToTop(GameObject* viewport) {
  if (viewport) viewport->transform().SetAsFirstSibling();
}

void MainMenuController::ChangeIndexToLast(GameObject* viewport) {
  if (viewport) viewport->transform().SetAsLastSibling();
}

// --- Helpers ---

void MainMenuController::ToggleFade() {
  auto* toggle = FadePanel ? FadePanel->GetComponent<TweenToggle>() : nullptr;
  if (!toggle) return;
  toggle->Toggle();
  // The cover catches presses while it darkens the screen being left; while it fades away the
  // screen just opened is already live, so a press there reaches its button.
  if (auto* group = FadePanel->GetComponent<CanvasGroup>())
    group->blocksRaycasts = toggle->isOpen();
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

void MainMenuController::PlayMusic(const std::shared_ptr<const AudioClip>& clip) {
  if (!mainAudioSC || !clip) return;
  mainAudioSC->SetClip(clip);
  mainAudioSC->Play();
}
