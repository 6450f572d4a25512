#include <gtest/gtest.h>

#include <string>

#include "MenuSceneFixture.h"
#include "data/SettingsKeys.h"
#include "menu/LevelsStars.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

using namespace engine;
namespace Keys = SettingsKeys;

namespace {

// The menu entered again after the splash has run: it opens at once.
class MainMenuControllerTest : public MenuSceneFixture {
 protected:
  void EnterMenu() {
    loading::splashShownOnce = true;
    LoadMenu();
    RunFor(0.5);  // the scene's fade-in
  }
  // Main screen → character and vehicle selection → mode selection → the level list of a mode.
  void OpenLevels(const char* modeButton) {
    OpenModes();
    Tap(modeButton);
    RunFor(1);
  }
  int EarnedStars(const char* level) {
    auto* stars = GameObject::Find(level)->GetComponentInChildren<LevelsStars>(true);
    int n = 0;
    for (GameObject* s : stars->stars) n += s->activeSelf();
    return n;
  }
};

TEST_F(MainMenuControllerTest, StartUpResetsTheRaceStateAndReadsTheCounters) {
  Settings::Set(Keys::TrialCharacter, 1);
  Settings::Set(Keys::TrialVehicle, 0);
  Settings::Set(Keys::TrialLevel, 4);
  Settings::Set(Keys::ChallangeUnlocked, 7);
  int revivalResets = 0;
  MainMenuController::resetNumberOfRevivals = [&] { ++revivalResets; };

  LoadMenu();
  ASSERT_NE(MainMenuController::instance, nullptr) << "set when enabled, before the first frame";
  catalogue.vehicles[1].freeTrial = true;
  catalogue.characters[0].freeTrial = true;
  world.Frame();
  const MainMenuController& menu = *MainMenuController::instance;
  EXPECT_EQ(Time::timeScale(), 1);
  for (IntKey key : {Keys::TrialCharacter, Keys::TrialVehicle, Keys::TrialLevel}) {
    EXPECT_FALSE(Settings::HasKey(key.name)) << key.name;
  }
  EXPECT_EQ(revivalResets, 1);
  EXPECT_FALSE(catalogue.vehicles[1].freeTrial);
  EXPECT_FALSE(catalogue.characters[0].freeTrial);
  EXPECT_EQ(menu.LevelsUnlocked, 1);
  EXPECT_EQ(menu.LevelsUnlockedChallangeMode, 7);
  EXPECT_EQ(menu.LevelsUnlockedMultiplayereMode, 1) << "absent: the default";
  EXPECT_FALSE(MainMenuController::firstMainMenu);
  EXPECT_EQ(Events("MainMenuEvents", "DesignEvent", "MainScreen-First"), 1);

  LoadMenu();
  world.Frame();
  EXPECT_EQ(revivalResets, 2);
  EXPECT_EQ(Events("MainMenuEvents", "DesignEvent", "MainScreen-First"), 1) << "once a run";
}

TEST_F(MainMenuControllerTest, ModesOpenAtTheirCountersAndExplainTheLockBelow) {
  struct Case {
    int levelsUnlocked, challangeUnlocked;
    const char* button;
    int mode;
    const char* list;
    bool opens;
    const char* warning;
  };
  const Case cases[] = {
      {29, 1, "CHALLENGE", 1, "LSPanelChallangeMode", false,
       "Complete 30 Levels Of Single Player Mode To Unlock This Mode!"},
      {30, 1, "CHALLENGE", 1, "LSPanelChallangeMode", true, ""},
      {30, 14, "MULTIPLAYER", 2, "LSPanelMultiPlayereMode", false,
       "Complete 15 Levels Of Challange Mode To Unlock This Mode!"},
      {30, 15, "MULTIPLAYER", 2, "LSPanelMultiPlayereMode", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.levelsUnlocked) + "/" +
                 std::to_string(c.challangeUnlocked));
    Settings::Set(Keys::LevelsUnlocked, c.levelsUnlocked);
    Settings::Set(Keys::ChallangeUnlocked, c.challangeUnlocked);
    EnterMenu();
    const MainMenuController& menu = *MainMenuController::instance;
    GameObject* lock = c.mode == 1 ? menu.chalangeModeLockImage : menu.multiplayerModeLockImage;
    GameObject* card = c.mode == 1 ? menu.selectChallangeButton : menu.selectMultiplayerButton;
    EXPECT_EQ(lock->activeSelf(), !c.opens) << "lock image at start-up";
    EXPECT_EQ(card->transform().GetChild(0)->gameObject().GetComponent<UiImage>()->enabled(),
              c.opens);
    EXPECT_EQ(card->transform().GetChild(1)->gameObject().GetComponent<UiImage>()->enabled(),
              !c.opens);

    OpenLevels(c.button);
    EXPECT_EQ(MainMenuController::modeType, c.mode) << "set even for a locked mode";
    EXPECT_EQ(Shown(c.list), c.opens);
    EXPECT_EQ(Shown("unlockModeWarning"), !c.opens);
    if (!c.opens) {
      EXPECT_EQ(menu.unlockModeText->text, c.warning);
      EXPECT_EQ(menu.unlockModeTitle->text, c.mode == 1 ? "CHALLENGE LOCKED" : "MULTIPLAYER LOCKED")
          << "the notice names the mode picked";
      EXPECT_TRUE(Shown("ModesPanel"));
    }
  }
}

TEST_F(MainMenuControllerTest, LockedLevelsDontStartAndALevelHandsOverToItsRaceScene) {
  struct Case {
    const char* button;
    IntKey counter;
    int unlocked, mode, scene;
  };
  const Case cases[] = {
      {"SIMPLE", Keys::LevelsUnlocked, 3, 0, 1},
      {"CHALLENGE", Keys::ChallangeUnlocked, 2, 1, 2},
      {"MULTIPLAYER", Keys::MultiplayerUnlocked, 4, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Settings::Set(Keys::LevelsUnlocked, 30);
    Settings::Set(Keys::ChallangeUnlocked, 15);
    Settings::Set(c.counter, c.unlocked);
    Settings::DeleteKey(Keys::CurrentLevel.name);
    EnterMenu();
    OpenLevels(c.button);

    const std::string locked = "Level " + std::to_string(c.unlocked + 1);
    EXPECT_FALSE(GameObject::Find(locked)->GetComponent<Button>()->interactable);
    Tap(locked);
    RunFor(1);
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_FALSE(Settings::HasKey(Keys::CurrentLevel.name));

    Tap("Level " + std::to_string(c.unlocked));
    EXPECT_EQ(Settings::Get(Keys::CurrentLevel), c.unlocked);
    EXPECT_EQ(MainMenuController::modeType, c.mode);
    RunFor(0.6);  // the fade covers the screen
    EXPECT_TRUE(Shown("Loading"));
    EXPECT_TRUE(Shown("Hints"));
    RunFor(3.8);  // 4 s of loading panel before the load starts
    EXPECT_EQ(world.scenes().activeBuildIndex(), 0);
    RunFor(0.3);
    EXPECT_EQ(world.scenes().activeBuildIndex(), c.scene);
    EXPECT_NE(Named("Race " + std::to_string(c.scene)), nullptr);
  }
}

TEST_F(MainMenuControllerTest, LevelButtonsCarryTheBestStarsOfTheirRecords) {
  Settings::Set(Keys::LevelsUnlocked, 3);
  EnterMenu();
  catalogue.level_details[0].SetMost_Stars(2);
  catalogue.level_details[1].SetMost_Stars(3);
  catalogue.level_details[4].SetMost_Stars(1);  // a locked level keeps its stars
  OpenLevels("SIMPLE");
  EXPECT_EQ(EarnedStars("Level 1"), 2);
  EXPECT_EQ(EarnedStars("Level 2"), 3);
  EXPECT_EQ(EarnedStars("Level 3"), 0);
  EXPECT_EQ(EarnedStars("Level 5"), 1);
}

TEST_F(MainMenuControllerTest, AFinishedRaceReturnsToTheLevelListOfItsMode) {
  Settings::Set(Keys::LevelsUnlocked, 30);
  MainMenuController::modeType = 1;
  MainMenuController::showLevelSelection = true;
  EnterMenu();
  RunFor(0.5);
  EXPECT_TRUE(Shown("LSPanelChallangeMode"));
  EXPECT_FALSE(Shown("MMPanel"));
  EXPECT_FALSE(Shown("statusBarPanel"));
  EXPECT_FALSE(MainMenuController::showLevelSelection);
}

TEST_F(MainMenuControllerTest, ModeSelectionOpensOnceAfterTheLastLevel) {
  struct Case {
    int shownBefore, challangeUnlocked;
    bool opens;
  };
  const Case cases[] = {{0, 1, true}, {1, 1, false}, {0, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("ShowModeSelection " + std::to_string(c.shownBefore) + ", ChallangeUnlocked " +
                 std::to_string(c.challangeUnlocked));
    Settings::Set(Keys::ShowModeSelection, c.shownBefore);
    Settings::Set(Keys::ChallangeUnlocked, c.challangeUnlocked);
    MainMenuController::showModeSelection = true;
    EnterMenu();
    EXPECT_EQ(Shown("ModesPanel"), c.opens);
    EXPECT_EQ(Shown("congratsChallangePanel"), c.opens);
    EXPECT_EQ(Shown("MMPanel"), !c.opens);
    EXPECT_EQ(Settings::Get(Keys::ShowModeSelection), c.opens ? 1 : c.shownBefore);
    EXPECT_TRUE(MainMenuController::showModeSelection) << "the stored key keeps it from repeating";
  }
  Settings::Set(Keys::ShowModeSelection, 0);
  Settings::Set(Keys::ChallangeUnlocked, 1);
  EnterMenu();
  ASSERT_TRUE(Shown("congratsChallangePanel"));
  EnterMenu();
  EXPECT_FALSE(Shown("ModesPanel")) << "once";
  EXPECT_TRUE(Shown("MMPanel"));
}

TEST_F(MainMenuControllerTest, TheBackKeyReturnsOneScreen) {
  EnterMenu();
  OpenLevels("SIMPLE");
  ASSERT_TRUE(Shown("LSPanel"));
  PressBack();
  RunFor(1);
  EXPECT_FALSE(Shown("LSPanel"));
  EXPECT_TRUE(Shown("ModesPanel"));

  Tap("CHALLENGE");  // locked: the warning opens over mode selection
  ASSERT_TRUE(Shown("unlockModeWarning"));
  PressBack();
  RunFor(1);
  EXPECT_FALSE(Shown("unlockModeWarning"));
  EXPECT_TRUE(Shown("ModesPanel"));

  // Back along the ordinary path, the way the back buttons lead.
  for (const char* screen : {"VSPanel", "CSPanel", "MMPanel"}) {
    PressBack();
    RunFor(1);
    EXPECT_TRUE(Shown(screen));
  }
  EXPECT_FALSE(Shown("ModesPanel"));
  EXPECT_FALSE(Shown("PanelBg"));
  PressBack();
  RunFor(1);
  EXPECT_TRUE(Shown("MMPanel")) << "the main screen is the first";
  EXPECT_TRUE(Shown("PanelBg")) << "it asks to quit";
  PressBack();
  EXPECT_FALSE(Shown("PanelBg"));
  EXPECT_TRUE(Shown("MMPanel")) << "the second press only closes the prompt";
  Tap("Exit");
  ASSERT_TRUE(Shown("PanelBg"));
  EXPECT_FALSE(Application::quitRequested());
  RunFor(1);  // "Yes" waits a moment, so a double click can't quit
  Tap("Btn_Yes");
  EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
