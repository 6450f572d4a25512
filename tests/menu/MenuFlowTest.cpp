#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "data/SettingsKeys.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace engine;
namespace Keys = SettingsKeys;

namespace {

// How the player presses buttons.
enum class Way { Mouse, Keyboard, Gamepad };

const char* WayName(Way way) {
  switch (way) {
    case Way::Mouse:
      return "mouse";
    case Way::Keyboard:
      return "keyboard only";
    case Way::Gamepad:
      return "gamepad only";
  }
  return "";
}

// The screens of the menu: one of them shows at a time.
const char* const kScreens[] = {"MMPanel",
                                "CSPanel",
                                "VSPanel",
                                "ModesPanel",
                                "LSPanel",
                                "LSPanelChallangeMode",
                                "LSPanelMultiPlayereMode",
                                "MiSPanel",
                                "Loading"};

class MenuFlowTest : public MenuSceneFixture {
 protected:
  void EnterMenu() {
    loading::splashShownOnce = true;
    LoadMenu();
    RunFor(0.5);
  }
  // Presses the shown button of that name the player's way, then lets the change play out.
  void Press(Way way, std::string_view name, double seconds = 1) {
    if (way == Way::Mouse) {
      Tap(name);
    } else {
      FocusByArrows(name, way == Way::Gamepad);
      Confirm(way == Way::Gamepad);
    }
    RunFor(seconds);
  }
  std::vector<std::string> ShownScreens() const {
    std::vector<std::string> shown;
    for (const char* screen : kScreens) {
      if (Shown(screen)) shown.push_back(screen);
    }
    return shown;
  }
};

TEST_F(MenuFlowTest, AFreshInstallRidesSimpleLevelOneAndComesBackToTheSimpleList) {
  for (Way way : {Way::Mouse, Way::Keyboard, Way::Gamepad}) {
    SCOPED_TRACE(WayName(way));
    Settings::DeleteKey(Keys::CurrentLevel.name);
    EnterMenu();
    const struct Step {
      const char* button;
      const char* screen;
    } steps[] = {{"Play Button", "CSPanel"},
                 {kCharacterNext, "VSPanel"},
                 {kVehicleNext, "ModesPanel"},
                 {"SIMPLE", "LSPanel"}};
    for (const Step& step : steps) {
      Press(way, step.button);
      EXPECT_EQ(ShownScreens(), std::vector<std::string>{step.screen}) << "after " << step.button;
    }
    Press(way, "Level 1", 0.6);
    EXPECT_TRUE(Shown("Loading"));
    RunFor(4.2);
    ASSERT_EQ(world.scenes().activeBuildIndex(), 1);
    EXPECT_EQ(Settings::Get(Keys::CurrentLevel), 1);
    EXPECT_EQ(MainMenuController::modeType, 0);
    EXPECT_EQ(catalogue.userstats.User_Current_Vehicle(), 0) << "the equipped vehicle rides";

    // The result's next action.
    MainMenuController::showLevelSelection = true;
    LoadMenu();
    RunFor(1);
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"LSPanel"});
    EXPECT_FALSE(Shown("statusBarPanel"));
  }
}

TEST_F(MenuFlowTest, EveryScreenGoesBackTheWayItsBackButtonLeads) {
  Settings::Set(Keys::LevelsUnlocked, 30);
  Settings::Set(Keys::ChallangeUnlocked, 15);
  struct Case {
    const char* name;
    std::vector<const char*> path;  // buttons from the main screen
    const char* screen;
    const char* back;  // the screen its back button and the back key lead to
  };
  const Case cases[] = {
      {"character selection", {"Play Button"}, "CSPanel", "MMPanel"},
      {"vehicle selection", {"Play Button", kCharacterNext}, "VSPanel", "CSPanel"},
      {"mode selection", {"Play Button", kCharacterNext, kVehicleNext}, "ModesPanel", "VSPanel"},
      {"Simple list",
       {"Play Button", kCharacterNext, kVehicleNext, "SIMPLE"},
       "LSPanel",
       "ModesPanel"},
      {"Challenge list",
       {"Play Button", kCharacterNext, kVehicleNext, "CHALLENGE"},
       "LSPanelChallangeMode",
       "ModesPanel"},
      {"Multiplayer list",
       {"Play Button", kCharacterNext, kVehicleNext, "MULTIPLAYER"},
       "LSPanelMultiPlayereMode",
       "ModesPanel"},
      {"mission panel",
       {"Play Button", kCharacterNext, kVehicleNext, "SIMPLE", "Mission"},
       "MiSPanel",
       "LSPanel"},
      {"vehicle selection from the Simple list",
       {"Play Button", kCharacterNext, kVehicleNext, "SIMPLE", "Garage"},
       "VSPanel",
       "LSPanel"},
  };
  for (bool key : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (key ? ", back key" : ", back button"));
      EnterMenu();
      for (const char* button : c.path) Press(Way::Mouse, button);
      ASSERT_EQ(ShownScreens(), std::vector<std::string>{c.screen});
      if (key) {
        PressBack();
        RunFor(1);
      } else {
        Press(Way::Mouse, "Back");
      }
      EXPECT_EQ(ShownScreens(), std::vector<std::string>{c.back});
    }
  }
}

// A press that would start a panel change while one waits is ignored: one screen shows after.
TEST_F(MenuFlowTest, APanelChangeUnderWayIgnoresTheNextOne) {
  Settings::Set(Keys::LevelsUnlocked, 30);
  struct Case {
    const char* name;
    std::vector<const char*> path;
    const char* press;      // the button that starts the first change
    const char* sameFrame;  // a second finger's tap in the same frame, if any
    bool backKey;           // the back key during the change
    const char* screen;
    int sceneAfter;
  };
  const Case cases[] = {
      {"back key in the Challenge list's opening fade",
       {"Play Button", kCharacterNext, kVehicleNext},
       "CHALLENGE",
       nullptr,
       true,
       "LSPanelChallangeMode",
       0},
      {"back key in the Challenge list's closing fade",
       {"Play Button", kCharacterNext, kVehicleNext, "CHALLENGE"},
       "Back",
       nullptr,
       true,
       "ModesPanel",
       0},
      {"back key while Play fades", {}, "Play Button", nullptr, true, "CSPanel", 0},
      {"back key while a race loads",
       {"Play Button", kCharacterNext, kVehicleNext, "SIMPLE"},
       "Level 30",
       nullptr,
       true,
       "",
       1},
      {"two fingers on Simple and Back at once",
       {"Play Button", kCharacterNext, kVehicleNext},
       "SIMPLE",
       "Back",
       false,
       "LSPanel",
       0},
      {"two fingers on Mission and Garage at once",
       {"Play Button", kCharacterNext, kVehicleNext, "SIMPLE"},
       "Mission",
       "Garage",
       false,
       "MiSPanel",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Analytics::ClearRecorded();
    EnterMenu();
    for (const char* button : c.path) Press(Way::Mouse, button);
    RunFor(6);  // a list glides to its newest level
    Tap(c.press);
    if (c.sameFrame) Tap(c.sameFrame);
    if (c.backKey) {
      RunFor(0.2);
      PressBack();
    }
    RunFor(5);
    EXPECT_EQ(world.scenes().activeBuildIndex(), c.sceneAfter);
    if (c.sceneAfter != 0) continue;
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{c.screen});
    EXPECT_FALSE(Shown("PanelBg")) << "no exit prompt";
    EXPECT_FALSE(Shown("FadePanel")) << "uncovered";
    EXPECT_FALSE(MainMenuController::instance->TransitionRunning());
    EXPECT_EQ(Events("MainMenuEvents", "ButtonClicked", "PlayButton"), 1) << "the press taken";
  }
}

// Leaving the garage shows the equipped item again, unless a trial ride keeps the browsed one.
TEST_F(MenuFlowTest, LeavingTheGarageShowsTheEquippedItemUnlessATrialIsPending) {
  struct Case {
    const char* name;
    bool character;  // leaving character selection, else vehicle selection
    bool trial;
    int shownAfter;  // 1-based
  };
  const Case cases[] = {
      {"vehicles, no trial", false, false, 1},
      {"vehicles, trial vehicle pending", false, true, 3},
      {"riders, no trial", true, false, 1},
      {"riders, trial rider pending", true, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loading::splashShownOnce = true;
    LoadMenu();
    MainMenuController& menu = *MainMenuController::instance;
    std::vector<GameObject*> showcase;
    for (int i = 0; i < 3; ++i) {
      showcase.push_back(world.CreateObject("Showcase " + std::to_string(i)));
      showcase.back()->SetActive(false);
    }
    (c.character ? menu.characterobjects : menu.itemsObjects) = showcase;
    RunFor(0.5);
    Press(Way::Mouse, "Play Button");
    if (!c.character) Press(Way::Mouse, kCharacterNext);
    // The player browses to the third item; a trial of it may be pending.
    int& shown = c.character ? menu.CharactercurrentItemId : menu.currentItemId;
    showcase[size_t(shown - 1)]->SetActive(false);
    shown = 3;
    showcase[2]->SetActive(true);
    if (c.trial) Settings::Set(c.character ? Keys::TrialCharacter : Keys::TrialVehicle, 2);
    Press(Way::Mouse, c.character ? kCharacterNext : kVehicleNext);
    EXPECT_EQ(shown, c.shownAfter);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(showcase[size_t(i)]->activeSelf(), i == c.shownAfter - 1) << i;
    }
    Settings::DeleteKey(Keys::TrialCharacter.name);
    Settings::DeleteKey(Keys::TrialVehicle.name);
  }
}

TEST_F(MenuFlowTest, TheMainScreenLinksOpenOnlyTheirConfiguredAddress) {
  EnterMenu();
  MainMenuController& menu = *MainMenuController::instance;
  std::vector<std::string> opened;
  menu.openAddress = [&](const std::string& a) { opened.push_back(a); };
  Tap("Rate Us");
  Tap("More Games");
  Tap("Privacy");
  EXPECT_TRUE(opened.empty()) << "no address configured";
  EXPECT_EQ(Events("MainMenuEvents", "ButtonClicked", "RateUs"), 1);
  EXPECT_EQ(Events("MainMenuEvents", "ButtonClicked", "MoreApps"), 1);
  menu.storeRatingAddress = "https://example.org/rate";
  menu.developerPageAddress = "https://example.org/maker";
  menu.privacyPolicyAddress = "https://example.org/privacy";
  Tap("Rate Us");
  Tap("More Games");
  Tap("Privacy");
  Tap("Share");
  EXPECT_EQ(opened,
            (std::vector<std::string>{"https://example.org/rate", "https://example.org/maker",
                                      "https://example.org/privacy"}));
  EXPECT_EQ(Events("MainMenuEvents", "ButtonClicked", "ShareClicked"), 1);
}

TEST_F(MenuFlowTest, StoredNumbersOutsideTheirRangeAreHeldInside) {
  struct Case {
    int stored, held;
  };
  for (const Case& c : {Case{45, 30}, Case{31, 30}, Case{0, 1}, Case{-3, 1}, Case{12, 12}}) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    Settings::Set(Keys::LevelsUnlocked, c.stored);
    Settings::Set(Keys::MultiplayerUnlocked, c.stored);
    EnterMenu();
    const MainMenuController& menu = *MainMenuController::instance;
    EXPECT_EQ(menu.LevelsUnlocked, c.held);
    EXPECT_EQ(menu.LevelsUnlockedMultiplayereMode, c.held);
    int open = 0;
    for (Button* b : menu.levels) open += b->interactable;
    EXPECT_EQ(open, c.held);
  }
}

TEST_F(MenuFlowTest, AnEquippedItemOutsideTheCatalogueShowsTheLastOne) {
  loading::splashShownOnce = true;
  LoadMenu();  // built, the save loaded; it starts in the next frame
  // Past the loader's own repair: a selection the showcases don't hold.
  catalogue.userstats.SetUser_Current_Vehicle(9);
  catalogue.userstats.SetUser_Current_Character(-4);
  MainMenuController& menu = *MainMenuController::instance;
  std::vector<GameObject*> vehicles, riders;
  for (int i = 0; i < 2; ++i) {
    vehicles.push_back(world.CreateObject("Vehicle " + std::to_string(i)));
    riders.push_back(world.CreateObject("Rider " + std::to_string(i)));
    vehicles.back()->SetActive(false);
    riders.back()->SetActive(false);
  }
  menu.itemsObjects = vehicles;
  menu.characterobjects = riders;
  RunFor(0.5);
  EXPECT_EQ(menu.currentItemId, 2);
  EXPECT_TRUE(vehicles[1]->activeSelf());
  EXPECT_EQ(menu.CharactercurrentItemId, 1);
  EXPECT_TRUE(riders[0]->activeSelf());
}

TEST_F(MenuFlowTest, TheSimpleListGlidesToTheNewestLevelUntilDragged) {
  struct Case {
    int unlocked;
    float target;
  };
  for (const Case& c : {Case{12, 11.0f / 30}, Case{30, 29.0f / 30}, Case{1, 0}}) {
    SCOPED_TRACE(std::to_string(c.unlocked) + " unlocked");
    Settings::Set(Keys::LevelsUnlocked, c.unlocked);
    EnterMenu();
    for (const char* b : {"Play Button", kCharacterNext, kVehicleNext, "SIMPLE"}) {
      Press(Way::Mouse, b);
    }
    RunFor(6);
    const MainMenuController& menu = *MainMenuController::instance;
    EXPECT_NEAR(menu.levelsScrollRect->horizontalNormalizedPosition(), c.target, 0.005);
    EXPECT_FALSE(menu.lerpLevelsScroller) << "stopped there";
    // The newest level pulses; the one before it keeps its size.
    const std::string newest = "Level " + std::to_string(c.unlocked);
    float smallest = 1;
    for (int f = 0; f < 60; ++f) {
      world.Frame();
      smallest = std::min(smallest, Named(newest)->transform().localScale().x);
    }
    EXPECT_LT(smallest, 0.95f);
    if (c.unlocked > 1) {
      EXPECT_EQ(Named("Level " + std::to_string(c.unlocked - 1))->transform().localScale().x, 1);
    }
  }

  // A drag takes the list from its glide at once.
  Settings::Set(Keys::LevelsUnlocked, 25);
  EnterMenu();
  for (const char* b : {"Play Button", kCharacterNext, kVehicleNext}) Press(Way::Mouse, b);
  Press(Way::Mouse, "SIMPLE", 0.3);
  const MainMenuController& menu = *MainMenuController::instance;
  ASSERT_TRUE(menu.lerpLevelsScroller);
  events.PointerDown(PointerEvent::kMousePointer, {640, 400});
  events.PointerMove(PointerEvent::kMousePointer, {700, 400});
  events.PointerMove(PointerEvent::kMousePointer, {760, 400});
  events.PointerUp(PointerEvent::kMousePointer, {760, 400});
  EXPECT_FALSE(menu.lerpLevelsScroller);
  const float left = menu.levelsScrollRect->horizontalNormalizedPosition();
  RunFor(3);
  EXPECT_LE(menu.levelsScrollRect->horizontalNormalizedPosition(), left + 0.001f)
      << "no glide towards level 25 after the drag";
}

TEST_F(MenuFlowTest, MapPagesTurnOnceAndThenSayComingSoon) {
  EnterMenu();
  for (const char* b : {"Play Button", kCharacterNext, kVehicleNext, "SIMPLE"}) {
    Press(Way::Mouse, b);
  }
  const MainMenuController& menu = *MainMenuController::instance;
  Tap("Previous Map");
  RunFor(1);
  EXPECT_EQ(menu.currentMap, 1) << "no page before the first";
  Tap("Next Map");
  RunFor(0.3);
  Tap("Next Map");  // during the turn: ignored
  EXPECT_TRUE(Shown("Map 1"));
  RunFor(0.3);
  EXPECT_EQ(menu.currentMap, 2);
  EXPECT_TRUE(Shown("Map 2"));
  EXPECT_FALSE(Shown("Map 1"));
  RunFor(0.5);
  EXPECT_FALSE(Shown("comingSoonMapsPanel"));
  Tap("Next Map");
  EXPECT_TRUE(Shown("comingSoonMapsPanel"));
  EXPECT_EQ(menu.currentMap, 2);
  Tap("comingSoonMapsPanel OK");
  EXPECT_FALSE(Shown("comingSoonMapsPanel"));
  Tap("Previous Map");
  RunFor(0.6);
  EXPECT_EQ(menu.currentMap, 1);
}

TEST_F(MenuFlowTest, TheMissionPanelStartsTheStoredLevelIfItIsOpen) {
  struct Case {
    int stored, plays;
  };
  for (const Case& c : {Case{4, 4}, Case{12, 5}, Case{0, 1}}) {
    SCOPED_TRACE("stored level " + std::to_string(c.stored));
    Settings::Set(Keys::LevelsUnlocked, 5);
    Settings::Set(Keys::CurrentLevel, c.stored);
    EnterMenu();
    for (const char* b : {"Play Button", kCharacterNext, kVehicleNext, "SIMPLE", "Mission"}) {
      Press(Way::Mouse, b);
    }
    EXPECT_EQ(MainMenuController::instance->missionLevelText->text,
              "LEVEL " + std::to_string(c.plays));
    Press(Way::Mouse, "Ride", 5);
    EXPECT_EQ(world.scenes().activeBuildIndex(), 1);
    EXPECT_EQ(Settings::Get(Keys::CurrentLevel), c.plays);
  }
}

}  // namespace
