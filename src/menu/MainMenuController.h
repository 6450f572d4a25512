#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

namespace engine {
struct AudioClip;
class AudioSource;
class Button;
class CanvasScaler;
class EventTrigger;
class GameObject;
class ScrollRect;
class Text;
class UiImage;
}  // namespace engine
class DailyRewared;

/// One attribute bar of the vehicle screen: the attribute's name and a bar whose fill shows its
/// value (0 to 1).
struct VehicleStats {
  engine::Text* stat_name = nullptr;
  engine::UiImage* stat_value = nullptr;
};

/// The purchase a confirmation dialog waits for.
enum class BuyType { None = 0, SoftCurrency = 1, HardCurrency = 2 };

/// Drives the menu scene: its start-up, every panel change between the main screen, the garage,
/// mode selection, the level lists and the mission panel, the settings and status bar, the
/// hand-over to a race behind the loading panel, and the ways back from a race.
class MainMenuController final : public engine::Behaviour {
 public:
  /// The live controller of the menu scene, set when it is enabled.
  static MainMenuController* instance;
  /// The chosen mode: 0 Simple, 1 Challange, 2 Multiplayer (the race reads it).
  static int modeType;
  /// Cleared the first time the main screen starts in a run.
  static bool firstMainMenu;
  /// Set by a race to come back straight to the level list of `modeType`.
  static bool showLevelSelection;
  /// Set by a race after the last level to open mode selection once.
  static bool showModeSelection;
  /// Sets the race controller's revive count back to 0; set where the race is linked in.
  static std::function<void()> resetNumberOfRevivals;

  // Unlocked levels per mode, read from the settings store at start-up (1 to 30).
  int LevelsUnlocked = 1;
  int LevelsUnlockedChallangeMode = 1;
  int LevelsUnlockedMultiplayereMode = 1;

  // Panels.
  engine::GameObject* MMPanel = nullptr;
  engine::GameObject* statusBarPanel = nullptr;
  engine::GameObject* ModesPanel = nullptr;
  engine::GameObject* LSPanel = nullptr;
  engine::GameObject* LSPanelChallangeMode = nullptr;
  engine::GameObject* LSPanelMultiPlayereMode = nullptr;
  /// The mission panel over the Simple list.
  engine::GameObject* MiSPanel = nullptr;
  /// The text of the mission panel naming the level it starts.
  engine::Text* missionLevelText = nullptr;
  /// The loading panel shown while a race scene loads.
  engine::GameObject* loading = nullptr;
  /// Shown when mode selection opens after the last Simple level.
  engine::GameObject* congratsChallangePanel = nullptr;
  /// Shown by trials and the coin video when no rewarded video can be shown.
  engine::GameObject* rewardedVideoNotAvailablePanel = nullptr;
  /// Full-screen overlay with an open/close tween that covers panel changes.
  engine::GameObject* FadePanel = nullptr;
  /// Seconds of game time between covering and uncovering.
  float fadePanelAnimationDelay = 0.5f;
  /// The daily reward, on the main screen's button.
  DailyRewared* dailyReward = nullptr;
  /// The menu canvas, whose scaling follows the device.
  engine::CanvasScaler* mainCanvas = nullptr;

  // Mode selection. The mode buttons have two child images: the unlocked look, then the locked.
  engine::GameObject* selectChallangeButton = nullptr;
  engine::GameObject* selectMultiplayerButton = nullptr;
  engine::GameObject* chalangeModeLockImage = nullptr;
  engine::GameObject* multiplayerModeLockImage = nullptr;
  engine::GameObject* unlockModeWarning = nullptr;
  engine::Text* unlockModeText = nullptr;
  /// The locked-mode notice's title: the mode the player picked.
  engine::Text* unlockModeTitle = nullptr;

  // Level buttons of each mode; button i is level i + 1. Each has a `LevelsStars` below it and
  // may have a child "Lock" shown while the level is locked.
  std::vector<engine::Button*> levels;
  std::vector<engine::Button*> levelsChallangeMode;
  std::vector<engine::Button*> levelsMultiplayerMode;
  /// Builds a locked level's trial button under the given level button.
  std::function<engine::GameObject*(engine::GameObject* levelButton)> PlayLevelTrialButton;
  /// Where on a level button its trial button sits (local position).
  engine::Vec3 PlayTrialButtonref{0, -70, 0};

  // The level lists' scroll views and their auto-scroll towards the newest level.
  engine::ScrollRect* levelsScrollRect = nullptr;
  engine::ScrollRect* LevelScrollBarForChallange = nullptr;
  engine::ScrollRect* LevelScrollBarForMultiplayer = nullptr;
  engine::EventTrigger* levelsScrollRectViewport = nullptr;
  engine::GameObject* SimpleLevelsViewPort = nullptr;
  bool lerpLevelsScroller = false;
  bool startLerpForChallangeLevelSelection = false;
  bool startLerpForMultiplayerLevelSelection = false;
  /// Normalised horizontal position the open list glides to.
  float targetLevelsScrollerPosition = 0;

  // Map pages of the Simple list.
  std::vector<engine::GameObject*> maps;
  int currentMap = 1;  ///< 1-based
  engine::GameObject* fadePanelMaps = nullptr;
  engine::GameObject* comingSoonMapsPanel = nullptr;
  bool changingMap = false;

  // Settings panel.
  int graphicsQuality = 1;  ///< 0 low, 1 medium, 2 high
  std::vector<engine::GameObject*> graphicsLevelButtons;
  bool music = true;
  engine::GameObject* musicToggle = nullptr;
  engine::AudioSource* musicAudioSource = nullptr;
  bool invertYAxis = false;
  engine::GameObject* invertYAxisToggle = nullptr;
  engine::GameObject* settingsPanel = nullptr;

  // Status bar.
  std::vector<engine::Text*> softCurrencyText;
  std::vector<engine::Text*> hardCurrencyText;
  engine::UiImage* energybarFill = nullptr;
  engine::Text* energyRefillTimeLeftText = nullptr;
  engine::GameObject* insufficientDiamondsPanel = nullptr;
  engine::GameObject* insufficientEnergyPanel = nullptr;
  engine::GameObject* EnergyRefilledPanel = nullptr;

  // The daily coin video: 2000 coins once every 24 hours for a rewarded video (CoinVideo.cpp).
  engine::Button* Btn_AllCoin2X = nullptr;  ///< the card, faded while the day runs out
  static constexpr float kCoolingDownAlpha = 0.55f;
  engine::Button* btn_internalImage = nullptr;      ///< the video picture inside the button
  engine::Text* _txtTimeRemainAllCoin2x = nullptr;  ///< shown while the video is not yet back
  /// The wait between two collections; the availability test counts whole days.
  int _iDayDurationInSeconds = 86400;
  double travelTimeAllCoins2X = 0;     ///< seconds since the last collection, as last computed
  double Days = 0;                     ///< whole days in `travelTimeAllCoins2X`
  engine::SequenceHandle TimerCR2X{};  ///< the countdown while it runs
  engine::GameObject* allCoins2xCongrats = nullptr;

  // Sounds: one-shots on the controller's own audio source; music on `mainAudioSC`.
  std::shared_ptr<const engine::AudioClip> Button_Sound;
  std::shared_ptr<const engine::AudioClip> play_ButtonSound;
  std::shared_ptr<const engine::AudioClip> ClapSound;
  std::shared_ptr<const engine::AudioClip> menuSound;
  std::shared_ptr<const engine::AudioClip> characterSelectionSound;
  engine::AudioSource* mainAudioSC = nullptr;

  // Links of the main screen, from the build's configuration (empty: the button does nothing).
  std::string moreAddress, rateAddress, privacyPolicyAddress, storeRatingAddress,
      developerPageAddress;
  /// Opens a configured address; set where the scene is built.
  std::function<void(const std::string& address)> openAddress;

  /// Objects and assets the two clean-up operations free.
  std::vector<engine::GameObject*> deletethese;

  void OnEnable() override;
  /// The start-up, in order: time scale, trial keys, revive count, free trials, counters,
  /// volume, mode locks, settings, status bar, fade, level buttons, main screen, coin button,
  /// first-screen event, showcases, then the screen a race asked for and the canvas scaling.
  void Start() override;
  /// The auto-scroll of the open level list.
  void Update() override;
  /// The energy countdown.
  void FixedUpdate() override;
  void OnDestroy() override;

  /// The back key: closes the message on top, else goes back one screen along the back
  /// buttons' path; on the main screen it opens the exit prompt.
  void BackKeyPressed();
  /// True while a panel change is under way; presses that would start another are ignored.
  bool TransitionRunning() const { return transitionRunning_; }

  // Transitions (their sequences are named after the panels).
  void PlayButton();
  void BackToMM();
  void VehicleSelection_To_CharacetrSelection();
  void ModeSelection_To_Vehicleselection();
  void LevelSelection_To_Modeselection();
  void SelectMissionButtonClicked();
  void SelectMissionBackButtonClicked();
  /// Stores level `index` and goes from the Simple list to character selection.
  void LevelSelection_To_Char_Selection(int index);
  void CharacterSelection_To_LevelSelection();
  void LevelSelection_To_Vehicleselection();
  void VehicleSelection_To_LevelSelection();
  /// Main screen → mode selection with the congratulation panel, once.
  void MainMenuToModeSelection();

  // Main-screen actions.
  void More();
  void Rate();
  void PrivacyPolicy();
  void Corvale();
  void RateUsClicked();
  void ShareClicked();
  void MoreApps();
  /// Opens the exit prompt.
  void ExitApp();
  void PlayClapSpund();
  void UnloadKaradoSub();
  void Kaamkabunloadkardo();
  void ChangeIndexToTop(engine::GameObject* viewport);
  void ChangeIndexToLast(engine::GameObject* viewport);

  // Modes and level lists (LevelLists.cpp).
  /// Mode button: opens the level list of mode `modenum` (0, 1, 2), or explains the lock.
  void SelectModeButton(int modenum);
  void LevelsInstantSimple();
  void LevelsInstantChallange();
  void LevelsInstantMultiplayer();
  /// Level button: starts level `index` (1-based) of the current mode.
  void StartMission_FromLevelSelection(int index);
  /// Starts race scene 1 with the stored level.
  void StartMission();
  void NextMap();
  void PreviousMap();
  /// The player moved the Simple list: its auto-scroll stops.
  void scollerValueChanged();
  /// Shows the loading panel and loads race scene `levelno`.
  void LoadLevel(int levelno);
  /// Clears the free-trial flags: `res` 0 of every character, 1 of every vehicle, else both.
  void ResetFreeTrial(int res);

  // Settings (SettingsPanel.cpp).
  void ShowSettings();
  void SaveSettings();
  void DiscardSettings();
  void SelectGraphicsSetting(int n);
  void ToggleMusicSetting(bool isOn);
  void ToggleMusicSetting();
  void ToggleInvertYAxisSetting(bool isOn);
  void ToggleInvertYAxisSetting();
  void SaveGraphicsSetting();
  void SaveMusicSetting();
  void SaveInvertYAxisSetting();

  // Status bar (StatusBar.cpp).
  /// Shows the coin and gem balances and the energy gauge.
  void LoadStatusBarData();
  /// The energy button: a full refill for one gem.
  void BuyEnergyUsingHardCurrency();
  /// Closes the energy messages.
  void CloseEnergyPanels();

  // The daily coin video (CoinVideo.cpp).
  /// Makes the coin-video button available once a day has passed since the last collection,
  /// else shows the time left and starts the countdown.
  void DoubleAllCoinsButtonSetting();
  /// The coin-video button: asks for the video, or says that none can show.
  void ShowRewardedVideo_AllCoins2x();
  /// The video was watched: 2000 coins, and the next one a day later.
  void GiveReward_AllCoins2x();
  /// A watched video, from a button wired to it: grants the pending reward.
  void RewardedVideoComplete();

  // The store's free-coins video (StoreFreeVideo.cpp).
  /// The free-coins card of the store: asks for the video, or says that none can show.
  void ShowRewardedVideo_FreeCoins();
  /// The video was watched: store pack 1, free.
  void GiveReward_FreeCoins();

  // ---- The garage: vehicle and character screens (Garage.cpp) ----

  // Showcase roots and screens.
  engine::GameObject* CSPanel = nullptr;                      ///< character selection widgets
  engine::GameObject* CharacterSelectionContainer = nullptr;  ///< the character showcase
  engine::GameObject* VSPanel = nullptr;                      ///< vehicle selection widgets
  engine::GameObject* itemsContainer = nullptr;               ///< the vehicle showcase
  /// One showcase object per vehicle slot, catalogue order; slots beyond the catalogue stand for
  /// vehicles still to come.
  std::vector<engine::GameObject*> itemsObjects;
  /// One showcase object per character slot: first child the browsing look, second equipped.
  std::vector<engine::GameObject*> characterobjects;
  int currentItemId = 1;            ///< 1-based, the displayed vehicle
  int CharactercurrentItemId = 1;   ///< 1-based, the displayed character
  bool inVehicleSelection = false;  ///< while set, the stat bars glide
  bool changingItem = false;        ///< the vehicle carousel is changing
  bool changingCharacter = false;   ///< the character carousel is changing
  BuyType buyType = BuyType::None;

  // Vehicle screen.
  std::vector<VehicleStats> vehiclestats;
  engine::Text* Vehicle_CoinsToBuy = nullptr;
  engine::Text* Vehicle_GemsTOBuy = nullptr;
  engine::GameObject* BuyInfoPanel = nullptr;
  engine::GameObject* lockimage = nullptr;
  engine::GameObject* selectimage = nullptr;  ///< the equip button
  engine::GameObject* Vehicle_selected_button = nullptr;
  engine::GameObject* NextVehicleButton = nullptr;
  engine::GameObject* PreviousVehicleButton = nullptr;
  engine::GameObject* comingSoonItemsPanel = nullptr;
  engine::Text* buyConfirmationVehicle = nullptr;  ///< its grandparent is the dialog
  // The buy buttons, hidden for a currency the vehicle is not sold in.
  engine::GameObject* vehicleBuyCoinsButton = nullptr;
  engine::GameObject* vehicleBuyGemsButton = nullptr;
  engine::GameObject* Cantbuypanelcoins = nullptr;
  engine::GameObject* Cantbuypanelgems = nullptr;
  engine::GameObject* purchaseSuccessfulCongrats = nullptr;

  // Character screen.
  engine::Text* Current_Character_name = nullptr;
  engine::UiImage* Current_Character_image = nullptr;
  engine::Text* Character_CoinsToBuy = nullptr;
  engine::Text* Character_GemsTOBuy = nullptr;
  engine::GameObject* character_BuyInfoPanel = nullptr;
  engine::GameObject* character_lockimage = nullptr;
  engine::GameObject* character_selectimage = nullptr;
  engine::GameObject* Character_selected_button = nullptr;
  engine::GameObject* NextCharacterButton = nullptr;
  engine::GameObject* PreviousCharacterButton = nullptr;
  engine::Text* buyConfirmationCharacter = nullptr;  ///< its grandparent is the dialog
  engine::GameObject* characterBuyCoinsButton = nullptr;
  engine::GameObject* characterBuyGemsButton = nullptr;
  std::vector<std::shared_ptr<const engine::AudioClip>> Characters_Sound;

  /// Shows vehicle `itemIndex` (0-based): its stat names, prices, lock and equip state and the
  /// carousel's bounds.
  void SetItemInfo(int itemIndex);
  /// The same for character `characterindex` (0-based).
  void Setcharacetrinfo(int characterindex);
  void NextItem();
  void PreviousItem();
  void NextItemForCharacters();
  void PreviousItemorCharacters();
  /// Shows character number `characterno` (1-based).
  void characterchange(int characterno);
  void ShowBuyConfirmationVehicle(int bt);
  void ShowBuyConfirmationCharacter(int cbt);
  void VehicleBuyConfirmationOK();
  void CharacterbuyConfirmationOK();
  void VehicleBuyConfirmationCancel();
  void CharacterBuyConfirmationCancel();
  void BuyVehicleWithSoftCurrency();
  void BuyVehicleWithHardCurrency();
  void BuyCharacterWithSoftCurrency();
  void BuyCharacterWithHardCurrency();
  void CantBuyPanelCoinsOK();
  void CantBuyPanelGemsOK();
  void EquipVehicleItemButtonClicked();
  void equipCharacterItembuttonclicked();
  /// Store pack button: buys pack `storeItemID` (1-based) with gems.
  void PurchaseUsingGems(int storeItemID);

 private:
  /// The stat bars glide towards the displayed vehicle's values (each frame of vehicle
  /// selection).
  void UpdateStatBars();
  engine::Sequence ItemChange(bool next);
  engine::Sequence CharacterChange(bool next);

 public:
  // ---- Transitions the garage relies on (MainMenuController.cpp) ----

  /// Character selection → vehicle selection.
  void CharacterSelection_To_Vehicleselection();
  /// Vehicle selection → mode selection.
  void VehicleSelection_To_ModesSelection();

 private:
  engine::Sequence MMToCS();
  engine::Sequence CSToMM();
  engine::Sequence CSToVS();
  engine::Sequence VSToCS();
  engine::Sequence VSToModeSelection();
  engine::Sequence ModeSelectionToVS();
  engine::Sequence ModeSelectionToLS();
  engine::Sequence ModeSelectionToLSChallangeMode();
  engine::Sequence ModeSelectionToLSMultiplayerMode();
  engine::Sequence LSToModeSelection();
  engine::Sequence LSToMiS();
  engine::Sequence MiSToLS();
  engine::Sequence LSToCS();
  engine::Sequence CSToLS();
  engine::Sequence LSToVS();
  engine::Sequence VSToLS();
  engine::Sequence MMTOMS();
  engine::Sequence LoadingLevel(int levelno);
  engine::Sequence MapChange(bool changeToNext);
  engine::Sequence ShowRemainingTime();
  void ShowCoinVideoAvailable(bool available);

  /// Starts a panel change unless one is under way; false when the press is ignored.
  bool BeginTransition(engine::Sequence sequence);
  void EndTransition() { transitionRunning_ = false; }
  void VehicleShowcaseReset();
  void CharacterShowcaseReset();
  void ShowCharacter(int index);
  void UpdateModeLocks();
  void UnlockLevelButtons();
  void DecorateLevels(int mode);
  void ScrollLists();
  void LoadSettings();
  void OpenLink(const std::string& address);
  void ToggleFade();
  void RefreshStatusBar();
  void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip);
  void PlayMusic(const std::shared_ptr<const engine::AudioClip>& clip);

  bool decorated_[3] = {false, false, false};
  bool transitionRunning_ = false;
  /// The garage was entered from the Simple list, so its way back leads there.
  bool garageFromLevelList_ = false;
};
