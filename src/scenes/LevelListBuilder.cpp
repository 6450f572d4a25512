#include <string>
#include <vector>

#include "menu/LevelsStars.h"
#include "menu/MainMenuController.h"
#include "menu/MenuRules.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenToggle.h"
#include "platform/ui/UiImage.h"
#include "race/IngameTrials.h"
#include "scenes/MenuLook.h"
#include "scenes/MenuScreens.h"

using namespace engine;
using namespace widgets;
using namespace menulook;

namespace {

struct ModeLook {
  const char* title;
  const char* blurb;
  const char* picture;
  Color color;
  const char* banner;
};

const ModeLook kModes[3] = {
    {"SIMPLE", "30 levels of hills and jumps", "motorbike", Color::Hex(0x2f9ee8), "banner_blue"},
    {"CHALLENGE", "Beat the clock, land the flips", "clock", Color::Hex(0xf28a1e), "banner"},
    {"MULTIPLAYER", "Race the rival riders", "flag", Color::Hex(0x8e44ad), "banner"},
};

const char* const kLockCaptions[3] = {"", "Finish 30 Simple levels", "Finish 15 Challenge levels"};

// Level buttons stand this far apart along their list, in a view this wide. The content is one
// view wider than the row of 30 steps, so the scroll position (n − 1) ÷ 30 centres level n.
constexpr float kLevelSpacing = 150;
constexpr float kViewWidth = 1160;

// The Simple list's map pages: the ridge each page shows behind the levels.
struct MapLook {
  const char* name;
  Color top, bottom;
};
const MapLook kMaps[3] = {{"GREEN RIDGE", Color::Hex(0x2f7d4f), Color::Hex(0x173d2a)},
                          {"DUST RIDGE", Color::Hex(0xb0652b), Color::Hex(0x52301a)},
                          {"SNOW RIDGE", Color::Hex(0x6f93b8), Color::Hex(0x2c3e5a)}};

// One level button: face with its number, a lock while locked, and three star slots below.
Button* LevelButton(GameObject* row, int mode, int level, MainMenuController* menu) {
  const Vec2 at{kViewWidth / 2 + float(level - 1) * kLevelSpacing, 24};
  const Color color = kModes[mode].color;
  // The face is white, tinted by the button: the mode's colour while open, grey while locked.
  const RectDef def{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {110, 110}, at};
  RectDef baseDef = def;
  baseDef.position = at + Vec2{0, -8};
  widgets::Image(row, "Level Base", baseDef, Color::Hex(0x0b1020, 0.5f), nullptr, 22);
  UiImage* face = widgets::Image(row, "Level " + std::to_string(level), def, kWhite, nullptr, 22);
  widgets::Image(face->gameObject(), "Shine", {{0, 1}, {1, 1}, {0.5f, 1}, {-14, 40}, {0, -7}},
                 Color::Hex(0xffffff, 0.18f), nullptr, 14);
  // A trial button finds its level by this text.
  ShadowedLabel(face->gameObject(), "LevelButtonText", RectDef::Stretch(), std::to_string(level),
                52);
  UiImage* lock = widgets::Image(face->gameObject(), "Lock",
                                 RectDef::At({1, 0}, {50, 50}, {12, -10}), kWhite, "lock");
  lock->raycastTarget = false;

  GameObject* starRow =
      CreateUiObject("Stars", face->gameObject(), RectDef::At({0.5f, 0}, {120, 38}, {0, -50}));
  auto* stars = starRow->AddComponent<LevelsStars>();
  for (int s = 0; s < 3; ++s) {
    RectDef slot = RectDef::At({0.5f, 0.5f}, {38, 38}, {float(s - 1) * 38, s == 1 ? 5.0f : 0.0f});
    widgets::Image(starRow, "Empty", slot, kWhite, "star_empty")->raycastTarget = false;
    UiImage* star = widgets::Image(starRow, "Star", slot, kWhite, "star");
    star->raycastTarget = false;
    star->gameObject()->SetActive(false);
    stars->stars.push_back(star->gameObject());
  }

  Button* button =
      OnPress(AddButton(face->gameObject(), face, nullptr), "StartMission_FromLevelSelection",
              level, [menu, level] { menu->StartMission_FromLevelSelection(level); });
  button->interactable = false;  // opened by the unlock counter at start-up
  button->normalColor = color;
  button->pressedColor = color.Scaled(0.8f);
  button->disabledColor = Color::Hex(0x737b8a);
  return button;
}

// A locked level's trial button, under its stars: a video icon and "TRY". Its trial component
// sits on the pill, a grandchild of the level button, and reads the level from the button's text.
GameObject* LevelTrialButton(GameObject* levelButton, MainMenuController* menu) {
  GameObject* holder = CreateUiObject("Trial", levelButton, RectDef::At({0.5f, 0.5f}, {112, 46}));
  UiImage* pill = Stretched(holder, "Try Level", RectDef::Stretch(), "button_green");
  auto* trials = pill->gameObject()->AddComponent<IngameTrials>();
  trials->TrialType = Trial::Level;
  trials->MMController = menu->gameObject();
  widgets::Image(pill->gameObject(), "Icon", RectDef::At({0, 0.5f}, {30, 30}, {14, 2}), kWhite,
                 "video")
      ->raycastTarget = false;
  ShadowedLabel(pill->gameObject(), "Label", RectDef::At({1, 0.5f}, {60, 40}, {-10, 3}), "TRY", 24,
                kWhite, 2);
  OnPress(AddButton(pill->gameObject(), pill, nullptr), "PlayTrial", trials->LevelOnButton(),
          [trials] { trials->PlayTrial(); });
  return holder;
}

// A horizontal scroll view of the mode's level buttons inside `parent`.
ScrollRect* LevelRow(GameObject* parent, int mode, MainMenuController* menu,
                     std::vector<Button*>& buttons, GameObject** viewportOut) {
  GameObject* viewport = CreateUiObject("Levels Viewport", parent,
                                        RectDef::At({0.5f, 0.5f}, {kViewWidth, 300}, {0, -20}));
  viewport->AddComponent<UiImage>()->color = Color::Hex(0, 0);  // drags anywhere in the view
  viewport->AddComponent<RectMask>();
  const float width = kViewWidth + kLevelSpacing * menurules::kLevelsPerMode;
  GameObject* content =
      CreateUiObject("Levels", viewport, {{0, 0}, {0, 1}, {0, 0.5f}, {width, 0}, {}});
  for (int level = 1; level <= menurules::kLevelsPerMode; ++level) {
    buttons.push_back(LevelButton(content, mode, level, menu));
  }
  auto* scroll = viewport->AddComponent<ScrollRect>();
  scroll->viewport = viewport->GetComponent<RectTransform>();
  scroll->content = content->GetComponent<RectTransform>();
  *viewportOut = viewport;
  return scroll;
}

GameObject* LevelScreen(GameObject* mainmenu, MainMenuController* menu, int mode,
                        const char* name) {
  GameObject* panel = HiddenScreen(mainmenu, name);
  TitleBanner(panel, kModes[mode].banner, std::string(kModes[mode].title) + " LEVELS");
  BackButton(panel, "LevelSelection_To_Modeselection",
             [menu] { menu->LevelSelection_To_Modeselection(); });
  return panel;
}

void BuildSimpleList(GameObject* mainmenu, MainMenuController* menu) {
  GameObject* panel = LevelScreen(mainmenu, menu, 0, "LSPanel");
  // The map pages behind the levels: only the current one shows.
  GameObject* pages =
      CreateUiObject("Maps", panel, RectDef::At({0.5f, 0.5f}, {1220, 440}, {0, -50}));
  for (int m = 0; m < 3; ++m) {
    UiImage* page = widgets::Image(pages, std::string("Map ") + std::to_string(m + 1),
                                   RectDef::Stretch(), kMaps[m].bottom, nullptr, 34);
    GameObject* bands = CreateUiObject("Sky", page->gameObject(), RectDef::Stretch(10));
    Gradient(bands, kMaps[m].top, kMaps[m].bottom, 10);
    ShadowedLabel(page->gameObject(), "Name", RectDef::At({0.5f, 1}, {600, 44}, {0, -30}),
                  kMaps[m].name, 34, kGold);
    page->gameObject()->SetActive(m == 0);
    menu->maps.push_back(page->gameObject());
  }
  GameObject* holder =
      CreateUiObject("Levels Holder", panel, RectDef::At({0.5f, 0.5f}, {1220, 440}, {0, -50}));
  GameObject* viewport = nullptr;
  menu->levelsScrollRect = LevelRow(holder, 0, menu, menu->levels, &viewport);
  menu->SimpleLevelsViewPort = viewport;
  menu->levelsScrollRect->onValueChanged.AddListener([menu](Vec2) { menu->scollerValueChanged(); });
  auto* trigger = viewport->AddComponent<EventTrigger>();
  trigger->On(PointerEventType::BeginDrag).AddListener([menu] { menu->scollerValueChanged(); });
  menu->levelsScrollRectViewport = trigger;
  OnPress(IconButton(holder, "Previous Map", RectDef::At({0, 1}, {76, 76}, {22, -20}),
                     Color::Hex(0x3a7bd5), "arrow_left", nullptr),
          "PreviousMap", [menu] { menu->PreviousMap(); });
  OnPress(IconButton(holder, "Next Map", RectDef::At({1, 1}, {76, 76}, {-22, -20}),
                     Color::Hex(0x3a7bd5), "arrow_right", nullptr),
          "NextMap", [menu] { menu->NextMap(); });

  // The page turn's cover over the board.
  UiImage* cover = widgets::Image(holder, "fadePanelMaps", RectDef::Stretch(), Color::Hex(0x05070d),
                                  nullptr, 34);
  auto* turn = cover->gameObject()->AddComponent<TweenToggle>();
  turn->scale = false;
  turn->fade = true;
  turn->duration = 0.25f;
  turn->realTime = false;
  cover->gameObject()->SetActive(false);
  menu->fadePanelMaps = cover->gameObject();

  OnPress(PictureButton(panel, "Mission", RectDef::At({0.5f, 0}, {260, 84}, {-150, 22}),
                        "button_orange", "MISSION", 34, nullptr),
          "SelectMissionButtonClicked", [menu] { menu->SelectMissionButtonClicked(); });
  OnPress(PictureButton(panel, "Garage", RectDef::At({0.5f, 0}, {260, 84}, {150, 22}),
                        "button_blue", "GARAGE", 34, nullptr),
          "LevelSelection_To_Vehicleselection",
          [menu] { menu->LevelSelection_To_Vehicleselection(); });
  menu->comingSoonMapsPanel =
      MessagePopup(mainmenu, "comingSoonMapsPanel", "COMING SOON",
                   "New ridges are on their way. Keep riding!", "OK", "CloseComingSoonMapsPanel");
  menu->LSPanel = panel;
}

void BuildOtherList(GameObject* mainmenu, MainMenuController* menu, int mode) {
  GameObject* panel = LevelScreen(mainmenu, menu, mode,
                                  mode == 1 ? "LSPanelChallangeMode" : "LSPanelMultiPlayereMode");
  GameObject* board =
      widgets::Image(panel, "Board", RectDef::At({0.5f, 0.5f}, {1220, 440}, {0, -50}),
                     Color::Hex(0x14213d, 0.62f), nullptr, 34)
          ->gameObject();
  GameObject* viewport = nullptr;
  ScrollRect* list =
      LevelRow(board, mode, menu,
               mode == 1 ? menu->levelsChallangeMode : menu->levelsMultiplayerMode, &viewport);
  // A drag takes the list from its glide.
  list->onValueChanged.AddListener([menu, mode](Vec2) {
    (mode == 1 ? menu->startLerpForChallangeLevelSelection
               : menu->startLerpForMultiplayerLevelSelection) = false;
  });
  if (mode == 1) {
    menu->LevelScrollBarForChallange = list;
    menu->LSPanelChallangeMode = panel;
  } else {
    menu->LevelScrollBarForMultiplayer = list;
    menu->LSPanelMultiPlayereMode = panel;
  }
}

void BuildMissionPanel(GameObject* mainmenu, MainMenuController* menu) {
  GameObject* panel = HiddenScreen(mainmenu, "MiSPanel");
  TitleBanner(panel, "banner_blue", "MISSION");
  BackButton(panel, "SelectMissionBackButtonClicked",
             [menu] { menu->SelectMissionBackButtonClicked(); });
  UiImage* card = widgets::Image(panel, "Card", RectDef::At({0.5f, 0.5f}, {760, 380}, {0, -40}),
                                 Color::Hex(0x14213d, 0.8f), nullptr, 34);
  widgets::Image(card->gameObject(), "Bike", RectDef::At({0.5f, 1}, {220, 140}, {0, -30}), kWhite,
                 "motorbike");
  menu->missionLevelText =
      ShadowedLabel(card->gameObject(), "Level", RectDef::At({0.5f, 0.5f}, {700, 56}, {0, -20}),
                    "LEVEL 1", 46, kGold);
  Label(card->gameObject(), "Goal", RectDef::At({0.5f, 0.5f}, {700, 40}, {0, -76}),
        "Reach the finish line. Flips earn stunt points.", 26, kWhite, TextAnchor::MiddleCenter,
        false);
  OnPress(PictureButton(panel, "Ride", RectDef::At({0.5f, 0}, {300, 100}, {0, 30}), "button_green",
                        "RIDE", 44, nullptr),
          "StartMission", [menu] { menu->StartMission(); });
  menu->MiSPanel = panel;
}

}  // namespace

void BuildModeSelection(GameObject* mainmenu, MainMenuController* menu) {
  GameObject* panel = HiddenScreen(mainmenu, "ModesPanel");
  TitleBanner(panel, "banner", "SELECT MODE");
  BackButton(panel, "ModeSelection_To_Vehicleselection",
             [menu] { menu->ModeSelection_To_Vehicleselection(); });
  for (int m = 0; m < 3; ++m) {
    const ModeLook& look = kModes[m];
    const RectDef at = RectDef::At({0.5f, 0.5f}, {340, 400}, {float(m - 1) * 390, -50});
    RectDef baseDef = at;
    baseDef.position = at.position + Vec2{0, -10};
    widgets::Image(panel, std::string(look.title) + " Base", baseDef, Color::Hex(0x0b1020, 0.5f),
                   nullptr, 30);
    // The card catches presses; its first child is the open look, its second the locked one.
    UiImage* card = widgets::Image(panel, look.title, at, Color::Hex(0, 0), nullptr, 30);
    UiImage* open =
        widgets::Image(card->gameObject(), "Unlocked", RectDef::Stretch(), look.color, nullptr, 30);
    UiImage* locked = widgets::Image(card->gameObject(), "Locked", RectDef::Stretch(),
                                     Color::Hex(0x59616e), nullptr, 30);
    open->SetEnabled(m == 0);
    locked->SetEnabled(m != 0);
    widgets::Image(card->gameObject(), "Shine", {{0, 1}, {1, 1}, {0.5f, 1}, {-28, 120}, {0, -14}},
                   Color::Hex(0xffffff, 0.14f), nullptr, 24);
    widgets::Image(card->gameObject(), "Picture", RectDef::At({0.5f, 1}, {250, 170}, {0, -40}),
                   kWhite, look.picture);
    ShadowedLabel(card->gameObject(), "Name", RectDef::At({0.5f, 0}, {330, 56}, {0, 120}),
                  look.title, 44);
    Label(card->gameObject(), "Blurb", RectDef::At({0.5f, 0}, {330, 34}, {0, 76}), look.blurb, 22,
          Color::Hex(0xffffff, 0.9f), TextAnchor::MiddleCenter, false);
    Button* button = OnPress(AddButton(card->gameObject(), open, nullptr), "SelectModeButton", m,
                             [menu, m] { menu->SelectModeButton(m); });
    button->pressedColor = {0.85f, 0.85f, 0.85f, 1};
    if (m == 0) continue;
    UiImage* lock = widgets::Image(card->gameObject(), "Lock",
                                   RectDef::At({0.5f, 1}, {120, 120}, {0, -60}), kWhite, "lock");
    lock->raycastTarget = false;
    UiImage* caption =
        widgets::Image(lock->gameObject(), "Caption", RectDef::At({0.5f, 0}, {300, 40}, {0, -214}),
                       Color::Hex(0x14213d, 0.75f), nullptr, 20);
    Label(caption->gameObject(), "Text", RectDef::Stretch(), kLockCaptions[m], 22, kGold,
          TextAnchor::MiddleCenter, false);
    if (m == 1) {
      menu->selectChallangeButton = card->gameObject();
      menu->chalangeModeLockImage = lock->gameObject();
    } else {
      menu->selectMultiplayerButton = card->gameObject();
      menu->multiplayerModeLockImage = lock->gameObject();
    }
  }
  menu->ModesPanel = panel;

  // The lock warning, its text set by the mode button.
  GameObject* p = nullptr;
  GameObject* warning = Popup(mainmenu, "unlockModeWarning", {1100, 380}, &p);
  widgets::Image(p, "Lock", RectDef::At({0.5f, 1}, {96, 96}, {0, -28}), kWhite, "lock");
  // Names the mode picked; the text below says what opens it.
  menu->unlockModeTitle =
      Label(p, "Title", RectDef::At({0.5f, 1}, {1000, 56}, {0, -136}), "MODE LOCKED", 46, kGold);
  menu->unlockModeText = Label(p, "Text", RectDef::At({0.5f, 0.5f}, {1040, 50}, {0, -34}), "", 28,
                               kWhite, TextAnchor::MiddleCenter, false);
  OnPress(PictureButton(p, "Warning OK", RectDef::At({0.5f, 0}, {240, 92}, {0, 34}),
                        "button_orange", "OK", 38, nullptr),
          "CloseUnlockModeWarning", [warning] { warning->SetActive(false); });
  warning->SetActive(false);
  menu->unlockModeWarning = warning;

  GameObject* c = nullptr;
  GameObject* congrats = Popup(mainmenu, "congratsChallangePanel", {960, 400}, &c);
  for (int s = 0; s < 3; ++s) {
    widgets::Image(c, "Star",
                   RectDef::At({0.5f, 1}, {s == 1 ? 96.0f : 72.0f, s == 1 ? 96.0f : 72.0f},
                               {float(s - 1) * 96, s == 1 ? -24.0f : -40.0f}),
                   kWhite, "star");
  }
  ShadowedLabel(c, "Title", RectDef::At({0.5f, 1}, {860, 60}, {0, -150}), "CONGRATULATIONS!", 48,
                kGold);
  Label(c, "Text", RectDef::At({0.5f, 0.5f}, {860, 40}, {0, -36}),
        "Challenge mode is open: 30 levels against the clock.", 28, kWhite,
        TextAnchor::MiddleCenter, false);
  OnPress(PictureButton(c, "Go", RectDef::At({0.5f, 0}, {260, 92}, {0, 34}), "button_green",
                        "LET'S GO", 36, nullptr),
          "CloseCongratsChallangePanel", [congrats] { congrats->SetActive(false); });
  congrats->SetActive(false);
  menu->congratsChallangePanel = congrats;
}

void BuildLevelLists(GameObject* mainmenu, MainMenuController* menu) {
  menu->PlayLevelTrialButton = [menu](GameObject* levelButton) {
    return LevelTrialButton(levelButton, menu);
  };
  // Below the level's stars.
  menu->PlayTrialButtonref = {0, -138, 0};
  BuildSimpleList(mainmenu, menu);
  BuildOtherList(mainmenu, menu, 1);
  BuildOtherList(mainmenu, menu, 2);
  BuildMissionPanel(mainmenu, menu);
}
