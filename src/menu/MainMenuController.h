#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"

namespace engine {
struct AudioClip;
class Button;
class GameObject;
class Text;
class UiImage;
}  // namespace engine

/// One attribute bar of the vehicle screen: the attribute's name and a bar whose fill shows its
/// value (0 to 1).
struct VehicleStats {
  engine::Text* stat_name = nullptr;
  engine::UiImage* stat_value = nullptr;
};

/// The purchase a confirmation dialog waits for.
enum class BuyType { None = 0, SoftCurrency = 1, HardCurrency = 2 };

/// Drives the menu scene: its start-up, the main screen, mode selection, the three level lists
/// and the hand-over to a race behind the loading panel, and the ways back from a race.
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

  // Unlocked levels per mode, read from the settings store at start-up.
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
  /// The loading panel shown while a race scene loads.
  engine::GameObject* loading = nullptr;
  /// Shown when mode selection opens after the last Simple level.
  engine::GameObject* congratsChallangePanel = nullptr;
  /// Full-screen overlay with an open/close tween that covers panel changes.
  engine::GameObject* FadePanel = nullptr;
  /// Seconds of game time between covering and uncovering.
  float fadePanelAnimationDelay = 0.5f;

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

  // Status bar texts.
  std::vector<engine::Text*> softCurrencyText;
  std::vector<engine::Text*> hardCurrencyText;

  // Played as one-shots on the controller's own audio source.
  std::shared_ptr<const engine::AudioClip> Button_Sound;
  std::shared_ptr<const engine::AudioClip> play_ButtonSound;

  void OnEnable() override;
  /// The start-up: time scale, trial keys, revive count, free trials, counters, then the screen
  /// to open (main screen, level list or mode selection).
  void Start() override;
  /// The back key returns one screen.
  void Update() override;
  void OnDestroy() override;

  /// Main screen → mode selection.
  void PlayButton();
  /// Mode selection → main screen.
  void ModeSelectionToMainMenu();
  /// Mode button: opens the level list of mode `modenum` (0, 1, 2), or explains the lock.
  void SelectModeButton(int modenum);
  /// Any level list → mode selection.
  void LevelSelection_To_Modeselection();
  /// Main screen → mode selection with the congratulation panel, once.
  void MainMenuToModeSelection();
  /// Level button: starts level `index` (1-based) of the current mode.
  void StartMission_FromLevelSelection(int index);
  /// Shows the loading panel and loads race scene `levelno`.
  void LoadLevel(int levelno);
  /// Clears the free-trial flags: `res` 0 of every character, 1 of every vehicle, else both.
  void ResetFreeTrial(int res);
  /// Shows the coin and gem balances.
  void LoadStatusBarData();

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
  int currentItemId = 1;           ///< 1-based, the displayed vehicle
  int CharactercurrentItemId = 1;  ///< 1-based, the displayed character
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

  // ---- Transitions the garage relies on (MainMenuController.cpp) ----

  /// Character selection → vehicle selection.
  void CharacterSelection_To_Vehicleselection();
  /// Vehicle selection → mode selection.
  void VehicleSelection_To_ModesSelection();

 private:
  engine::Sequence MMToModes();
  engine::Sequence ModesToMM();
  engine::Sequence ModeSelectionToLS();
  engine::Sequence ModeSelectionToLSChallangeMode();
  engine::Sequence ModeSelectionToLSMultiplayerMode();
  engine::Sequence LSToModeSelection();
  engine::Sequence MMTOMS();
  engine::Sequence LoadingLevel(int levelno);

  void UpdateModeLocks();
  void UnlockLevelButtons();
  void DecorateLevels(int mode);
  void BackKeyPressed();
  void ToggleFade();
  void RefreshStatusBar();
  void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip);

  bool decorated_[3] = {false, false, false};
};
