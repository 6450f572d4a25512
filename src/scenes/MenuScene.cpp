#include "scenes/MenuScene.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "menu/LevelsStars.h"
#include "menu/MainMenuController.h"
#include "menu/PlayUIAnim.h"
#include "menu/RotateLoading.h"
#include "menu/hintLoading.h"
#include "menu/loading.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/HillRow.h"
#include "platform/render/Parallax.h"
#include "platform/render/Pictures.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/render/VehicleArt.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAnimation.h"
#include "platform/ui/TweenToggle.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "race/IngameTrials.h"
#include "scenes/KeptSingletons.h"
#include "scenes/Scenery.h"
#include "scenes/WidgetBuilders.h"

using namespace engine;
using namespace widgets;

namespace {

// Ours, not the engine's picture class.
using scenery::Hills;
using scenery::Make;
using scenery::ParallaxLayer;
using scenery::ParkedVehicle;
using scenery::Shape;
using scenery::Tree;
using widgets::Image;

// World sorting layers, back to front.
constexpr int kSky = -30, kFar = -20, kMid = -15, kNear = -10, kGround = 0, kProps = 10;

constexpr int kLevelsPerMode = 30;
constexpr int kGridColumns = 10;

// --- The hillside behind the menu ---

// Glides the camera slowly along the hills and back.
class MenuCameraDrift final : public Behaviour {
 public:
  float fromX = 0, toX = 0, periodSeconds = 60, y = 0;

  void LateUpdate() override {
    float t = float(Time::time()) / periodSeconds;
    float s = 0.5f - 0.5f * std::cos(t * 2 * kPi);
    Vec3 p = transform().position();
    transform().SetPosition({Lerp(fromX, toX, s), y, p.z});
  }
};

void Cloud(World& w, Transform* layer, Vec2 at, float scale) {
  GameObject* go = Make(w, "Cloud", Vec3(at), layer);
  go->transform().SetLocalScale({scale, scale, 1});
  const std::vector<Vec2> puffs[] = {
      {{-2.2f, 0}, {2.4f, 0}, {1.9f, 0.7f}, {0.9f, 1.0f}, {-0.6f, 0.9f}, {-1.7f, 0.6f}},
      {{-1.0f, 0.6f}, {0.2f, 0.6f}, {0.4f, 1.5f}, {-0.3f, 1.9f}, {-0.9f, 1.4f}},
      {{0.0f, 0.7f}, {1.5f, 0.7f}, {1.3f, 1.4f}, {0.6f, 1.6f}, {0.1f, 1.3f}},
  };
  const Color shades[] = {Color::Hex(0xf4f9fc), Color::Hex(0xffffff), Color::Hex(0xe6f0f7)};
  for (int i = 0; i < 3; ++i) {
    Shape(w, "Puff", {}, &go->transform(), shades[i], kSky, 2 + i)->SetPolygon(puffs[i]);
  }
}

std::vector<Vec2> GroundSurface() {
  std::vector<Vec2> s;
  for (float x = -40; x <= 80; x += 1.5f) {
    s.push_back({x, 0.35f * std::sin(x * 0.21f) + 0.2f * std::sin(x * 0.53f + 1.3f)});
  }
  return s;
}

void BuildHillside(World& w) {
  GameObject* cameraObject = Make(w, "Main Camera", {6, 4, -10});
  cameraObject->tag = "MainCamera";
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 6;
  camera->skyTop = Color::Hex(0x3b8ad9);
  camera->skyBottom = Color::Hex(0xd2ecf4);
  auto* drift = cameraObject->AddComponent<MenuCameraDrift>();
  drift->fromX = 6;
  drift->toX = 26;
  drift->y = 4;

  const Vec2 anchor{6, 4};
  GameObject* sky = ParallaxLayer(w, "Sky", 0.04f, anchor);
  Shape(w, "Sun Halo", {1.5f, 7.6f, 0}, &sky->transform(), Color::Hex(0xfff6d8, 0.35f), kSky, 0)
      ->SetCircle(1.9f);
  Shape(w, "Sun", {1.5f, 7.6f, 0}, &sky->transform(), Color::Hex(0xfff3c4), kSky, 1)
      ->SetCircle(1.25f);
  GameObject* clouds = ParallaxLayer(w, "Clouds", 0.12f, anchor);
  Cloud(w, &clouds->transform(), {9, 8.3f}, 0.9f);
  Cloud(w, &clouds->transform(), {18, 8.9f}, 0.7f);
  Cloud(w, &clouds->transform(), {-2, 9.2f}, 0.6f);
  Cloud(w, &clouds->transform(), {27, 7.9f}, 1.0f);

  GameObject* far = ParallaxLayer(w, "Far Hills", 0.2f, anchor);
  Hills(w, &far->transform(), 3, {-30, 60, 0.5f, 5, 9, 7, 12}, Color::Hex(0x8ea7cc),
        Color::Hex(0xc4d3ea), kFar, 30);
  GameObject* mid = ParallaxLayer(w, "Mid Hills", 0.42f, anchor);
  Hills(w, &mid->transform(), 7, {-30, 70, 0.8f, 2.4f, 4.6f, 5, 9}, Color::Hex(0x5f9f86),
        Color::Hex(0x7dbb97), kMid, 30);
  GameObject* nearLayer = ParallaxLayer(w, "Near Hills", 0.68f, anchor);
  TerrainRenderer* nearHills =
      Hills(w, &nearLayer->transform(), 11, {-30, 80, 1.0f, 1.2f, 2.6f, 4, 7}, Color::Hex(0x4d8c4f),
            Color::Hex(0x67a957), kNear, 30);
  for (float x = -10; x < 70; x += 4.7f) {
    Tree(w, &nearLayer->transform(), {x, nearHills->HeightAt(x) - 0.15f},
         1.6f + 0.5f * std::sin(x * 1.7f), kNear);
  }

  auto* ground = Make(w, "Ground", {})->AddComponent<TerrainRenderer>();
  ground->color = Color::Hex(0xa06c45);
  ground->stripColor = Color::Hex(0x86c95a);
  ground->bottomColor = Color::Hex(0x5a3a28);
  ground->stripDepth = 0.45f;
  ground->layerDepth = 1.3f;
  ground->layers = 2;
  ground->sortingLayer = kGround;
  ground->SetSurface(GroundSurface(), 8);
  ParkedVehicle(w, "Parked Motorbike", MotorbikeArt(), {12, ground->HeightAt(12), 0}, kProps);
  VehicleColors quadColors;
  quadColors.body = Color::Hex(0x2f9ee8);
  ParkedVehicle(w, "Parked Quad", QuadArt(quadColors), {22, ground->HeightAt(22), 0}, kProps);
}

// --- UI building blocks ---

// A label with a dark drop shadow, for text over pictures and the sky.
Text* ShadowedLabel(GameObject* parent, std::string name, const RectDef& def, std::string text,
                    float size, Color color = kWhite, float drop = 3) {
  RectDef shadowDef = def;
  shadowDef.position = def.position + Vec2{drop * 0.6f, -drop};
  Label(parent, name + " Shadow", shadowDef, text, size, kShadow);
  return Label(parent, std::move(name), def, std::move(text), size, color);
}

// A big outlined title: eight dark copies around the face, then the face.
Text* OutlinedTitle(GameObject* parent, std::string name, const RectDef& def, std::string text,
                    float size, Color face, Color outline, float width) {
  GameObject* holder = CreateUiObject(name, parent, def);
  const RectDef fill = RectDef::Stretch();
  RectDef drop = fill;
  drop.position = {width * 1.2f, -width * 2.2f};
  Label(holder, "Drop", drop, text, size, kShadow);
  for (int i = 0; i < 8; ++i) {
    float a = float(i) * kPi / 4;
    RectDef around = fill;
    around.position = {width * std::cos(a), width * std::sin(a)};
    Label(holder, "Outline", around, text, size, outline);
  }
  return Label(holder, "Face", fill, std::move(text), size, face);
}

// A raised picture button ("button_green", ...) with a label; the face's lit band is at the top,
// so the label sits a little high.
Button* PictureButton(GameObject* parent, std::string name, const RectDef& def, const char* picture,
                      std::string label, float fontSize, std::function<void()> onClick,
                      float labelShift = 0) {
  UiImage* face = Stretched(parent, std::move(name), def, picture);
  ShadowedLabel(face->gameObject(), "Label",
                {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {labelShift, 4}}, std::move(label), fontSize,
                kWhite, 2);
  return AddButton(face->gameObject(), face, std::move(onClick));
}

// Vertical bands from `top` to `bottom`, filling the parent.
void Gradient(GameObject* parent, Color top, Color bottom, int bands) {
  for (int i = 0; i < bands; ++i) {
    float y0 = float(i) / float(bands), y1 = float(i + 1) / float(bands);
    RectDef band{{0, 1 - y1}, {1, 1 - y0}, {0.5f, 0.5f}, {0, 1}, {}};
    Image(parent, "Band", band, Color::Lerp(top, bottom, (float(i) + 0.5f) / float(bands)));
  }
}

// A ring of dots that turns: the loading spinner.
GameObject* Spinner(GameObject* parent, const RectDef& def, Color color) {
  GameObject* spinner = CreateUiObject("Spinner", parent, def);
  spinner->AddComponent<RotateLoading>()->speed = -270;
  const int dots = 10;
  const float radius = def.size.x * 0.4f, dot = def.size.x * 0.17f;
  for (int i = 0; i < dots; ++i) {
    float a = float(i) * 2 * kPi / float(dots);
    RectDef at =
        RectDef::At({0.5f, 0.5f}, {dot, dot}, {radius * std::cos(a), radius * std::sin(a)});
    // The dots fade behind the leading one, which the spinner turns clockwise.
    Image(spinner, "Dot", at, color.WithAlpha(1.0f - 0.85f * float(i) / float(dots)), nullptr,
          dot / 2);
  }
  return spinner;
}

// A full-screen black cover that fades in and out; starts covering the screen.
GameObject* FadeCover(GameObject* parent, std::string name) {
  UiImage* cover = Image(parent, std::move(name), RectDef::Stretch(), Color::Hex(0x05070d));
  auto* toggle = cover->gameObject()->AddComponent<TweenToggle>();
  toggle->scale = false;
  toggle->fade = true;
  toggle->duration = 0.35f;
  toggle->openEase = Ease::OutQuad;
  toggle->closeEase = Ease::InOutQuad;
  cover->gameObject()->AddComponent<PlayUIAnim>();
  return cover->gameObject();
}

// A dimmed screen with a centred panel; returns the dim layer, which shows and hides it.
GameObject* Popup(GameObject* parent, std::string name, Vec2 size, GameObject** panelOut) {
  UiImage* dim = Image(parent, std::move(name), RectDef::Stretch(), Color::Hex(0x05070d, 0.6f));
  UiImage* rim = Image(dim->gameObject(), "Panel", RectDef::At({0.5f, 0.5f}, size),
                       Color::Hex(0x4a6fa5), nullptr, 34);
  Image(rim->gameObject(), "Face", RectDef::Stretch(8), Color::Hex(0x1d2b44), nullptr, 28);
  Image(rim->gameObject(), "Shine", {{0, 1}, {1, 1}, {0.5f, 1}, {-40, 70}, {0, -16}},
        Color::Hex(0xffffff, 0.06f), nullptr, 22);
  *panelOut = rim->gameObject();
  return dim->gameObject();
}

// --- The splash ---

// The ridge under the logo: peaks (squares on their corners) against the dusk, two dark ramps,
// and a rider turning a flip over the gap between them.
void SplashRidge(GameObject* splash) {
  GameObject* ridge = CreateUiObject("Ridge", splash, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 320}, {}});
  struct Peak {
    float x, height;
  };
  const Peak peaks[] = {{-560, 190}, {-330, 250}, {-120, 170}, {90, 270},
                        {300, 180},  {500, 240},  {700, 160}};
  for (const Peak& peak : peaks) {
    float side = peak.height * 1.414f;
    // Turned about its centre, so the top corner stands `height` above it.
    UiImage* image =
        Image(ridge, "Peak", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {side, side}, {peak.x, 60}},
              Color::Hex(0x2a2450));
    image->raycastTarget = false;
    image->transform().SetLocalEulerAngles({0, 0, 45});
  }
  const Color ground = Color::Hex(0x120f26);
  Image(ridge, "Ground", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 70}, {}}, ground)->raycastTarget = false;
  struct Ramp {
    float x, turn;
  };
  for (const Ramp& ramp : {Ramp{-380, 14}, Ramp{380, -10}}) {
    UiImage* image =
        Image(ridge, "Ramp", RectDef::At({0.5f, 0}, {640, 160}, {ramp.x, -10}), ground);
    image->raycastTarget = false;
    image->transform().SetLocalEulerAngles({0, 0, ramp.turn});
  }
  UiImage* bike = Image(ridge, "Rider", RectDef::At({0.5f, 0}, {210, 131}, {0, 196}),
                        Color::Hex(0xffc08a), "motorbike");
  bike->raycastTarget = false;
  bike->transform().SetLocalEulerAngles({0, 0, 38});
}

GameObject* BuildSplash(GameObject* mainmenu) {
  GameObject* splash = CreateCanvas({.name = "Splash", .sortOrder = 10});
  auto* boot = splash->AddComponent<loading>();
  boot->Mainmenu = mainmenu;

  GameObject* backdrop = CreateUiObject("Backdrop", splash, RectDef::Stretch());
  Gradient(backdrop, Color::Hex(0x151a3d), Color::Hex(0xf0955b), 24);
  Image(splash, "Sun Glow", RectDef::At({0.5f, 0}, {560, 560}, {0, 40}),
        Color::Hex(0xffd27a, 0.18f), nullptr, 280);
  Image(splash, "Sun", RectDef::At({0.5f, 0}, {420, 420}, {0, 110}), Color::Hex(0xffd27a, 0.9f),
        nullptr, 210);
  SplashRidge(splash);

  OutlinedTitle(splash, "Logo", RectDef::At({0.5f, 0.5f}, {1000, 170}, {0, 150}), "RIDGEFLIP", 150,
                kGold, Color::Hex(0x3a1d0f), 6);
  ShadowedLabel(splash, "Tagline", RectDef::At({0.5f, 0.5f}, {1000, 50}, {0, 40}),
                "STUNT RIDING ON THE EDGE", 34, Color::Hex(0xfff1dc));

  // The connection check: a spinner and a line, shown while the splash runs.
  GameObject* test =
      CreateUiObject("Network Test", splash, RectDef::At({0.5f, 0}, {460, 60}, {0, 26}));
  Spinner(test, RectDef::At({0, 0.5f}, {44, 44}, {20, 0}), kWhite);
  Label(test, "Text", RectDef::At({0, 0.5f}, {380, 40}, {80, 0}), "Checking connection...", 26,
        kWhite, TextAnchor::MiddleLeft, false);
  boot->networkConnectionTestPanel = test;

  GameObject* p = nullptr;
  GameObject* tryAgain = Popup(splash, "Try Again", {720, 380}, &p);
  ShadowedLabel(p, "Title", RectDef::At({0.5f, 1}, {680, 60}, {0, -56}), "NO INTERNET", 50, kGold);
  Label(p, "Text", RectDef::At({0.5f, 0.5f}, {680, 80}, {0, 20}),
        "Check your connection\nand try again.", 30, kWhite, TextAnchor::MiddleCenter, false);
  OnPress(PictureButton(p, "Try Again Button", RectDef::At({0.5f, 0}, {270, 100}, {-150, 44}),
                        "button_green", "TRY AGAIN", 34, nullptr),
          "NetworkTestTryAgain", [boot] { boot->NetworkTestTryAgain(); });
  OnPress(PictureButton(p, "Exit Button", RectDef::At({0.5f, 0}, {270, 100}, {150, 44}),
                        "button_red", "EXIT", 34, nullptr),
          "NetworkTestExit", [boot] { boot->NetworkTestExit(); });
  tryAgain->SetActive(false);
  boot->networkConnectionTryAgainPanel = tryAgain;

  boot->fadePanel = FadeCover(splash, "Fade");
  return splash;
}

// --- The menu screens ---

struct ModeLook {
  const char* title;    // the card's object name, in the code's words
  const char* caption;  // the card's name on screen
  const char* blurb;
  const char* picture;
  Color color;
  const char* banner;
};

const ModeLook kModes[3] = {
    {"SIMPLE", "SIMPLE", "30 levels of hills and jumps", "motorbike", Color::Hex(0x2f9ee8),
     "banner_blue"},
    {"CHALLANGE", "CHALLENGE", "Beat the clock, land the flips", "clock", Color::Hex(0xf28a1e),
     "banner"},
    {"MULTIPLAYER", "MULTIPLAYER", "Race the rival riders", "flag", Color::Hex(0x8e44ad),
     "banner"},
};

const char* const kLockCaptions[3] = {"", "Finish 30 Simple levels", "Finish 15 Challenge levels"};

void TitleBanner(GameObject* panel, const char* picture, std::string text) {
  UiImage* banner = Stretched(panel, "Title", RectDef::At({0.5f, 1}, {500, 110}, {0, -20}), picture,
                              Picture(picture) ? kWhite : Color::Hex(0xe8412c));
  ShadowedLabel(banner->gameObject(), "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-110, -36}, {0, 8}},
                std::move(text), 42);
}

void BackButton(GameObject* panel, std::string handler, std::function<void()> onClick) {
  OnPress(IconButton(panel, "Back", RectDef::At({0, 1}, {96, 96}, {30, -30}), Color::Hex(0xe8412c),
                     "arrow_left", nullptr),
          std::move(handler), std::move(onClick));
}

GameObject* BuildMainScreen(GameObject* mainmenu, MainMenuController* menu) {
  GameObject* panel = CreateUiObject("MMPanel", mainmenu, RectDef::Stretch());
  OutlinedTitle(panel, "Logo", RectDef::At({0.5f, 1}, {1000, 150}, {0, -100}), "RIDGEFLIP", 128,
                kGold, Color::Hex(0x3a1d0f), 5);
  ShadowedLabel(panel, "Tagline", RectDef::At({0.5f, 1}, {1000, 44}, {0, -252}),
                "Ride the ridges. Land the flips.", 32);

  GameObject* pulse =
      CreateUiObject("Play", panel, RectDef::At({0.5f, 0.5f}, {400, 150}, {0, -70}));
  auto* beat = pulse->AddComponent<TweenAnimation>();
  beat->to = {1.06f, 1.06f, 1};
  beat->from = {1, 1, 1};
  beat->duration = 0.7f;
  beat->loops = -1;
  beat->loopType = LoopType::Yoyo;
  beat->ease = Ease::InOutQuad;
  Button* play = OnPress(PictureButton(pulse, "Play Button", RectDef::Stretch(), "button_green",
                                       "PLAY", 76, nullptr, 30),
                         "PlayButton", [menu] { menu->PlayButton(); });
  Image(play->gameObject(), "Icon", RectDef::At({0, 0.5f}, {64, 64}, {44, 4}), kWhite, "play");
  return panel;
}

GameObject* BuildStatusBar(GameObject* mainmenu, MainMenuController* menu) {
  GameObject* bar =
      CreateUiObject("statusBarPanel", mainmenu, RectDef::At({1, 1}, {372, 60}, {-24, -28}));
  const char* icons[2] = {"coin", "gem"};
  for (int i = 0; i < 2; ++i) {
    RectDef pill = RectDef::At({float(i), 0.5f}, {176, 54});
    UiImage* back =
        Image(bar, i == 0 ? "Coins" : "Gems", pill, Color::Hex(0x14213d, 0.78f), nullptr, 27);
    Image(back->gameObject(), "Icon", RectDef::At({0, 0.5f}, {60, 60}, {-10, 0}), kWhite, icons[i]);
    Text* amount = Label(back->gameObject(), "Amount", RectDef::At({1, 0.5f}, {110, 46}, {-18, 0}),
                         "0", 30, kWhite, TextAnchor::MiddleRight);
    (i == 0 ? menu->softCurrencyText : menu->hardCurrencyText).push_back(amount);
  }
  return bar;
}

GameObject* BuildModes(GameObject* mainmenu, MainMenuController* menu) {
  GameObject* panel = CreateUiObject("ModesPanel", mainmenu, RectDef::Stretch());
  TitleBanner(panel, "banner", "SELECT MODE");
  BackButton(panel, "ModeSelectionToMainMenu", [menu] { menu->ModeSelectionToMainMenu(); });
  for (int m = 0; m < 3; ++m) {
    const ModeLook& look = kModes[m];
    const RectDef at = RectDef::At({0.5f, 0.5f}, {340, 400}, {float(m - 1) * 390, -50});
    RectDef baseDef = at;
    baseDef.position = at.position + Vec2{0, -10};
    Image(panel, std::string(look.title) + " Base", baseDef, Color::Hex(0x0b1020, 0.5f), nullptr,
          30);
    // The card catches presses; its first child is the open look, its second the locked one.
    UiImage* card = Image(panel, look.title, at, Color::Hex(0, 0), nullptr, 30);
    UiImage* open =
        Image(card->gameObject(), "Unlocked", RectDef::Stretch(), look.color, nullptr, 30);
    UiImage* locked =
        Image(card->gameObject(), "Locked", RectDef::Stretch(), Color::Hex(0x59616e), nullptr, 30);
    open->SetEnabled(m == 0);
    locked->SetEnabled(m != 0);
    Image(card->gameObject(), "Shine", {{0, 1}, {1, 1}, {0.5f, 1}, {-28, 120}, {0, -14}},
          Color::Hex(0xffffff, 0.14f), nullptr, 24);
    Image(card->gameObject(), "Picture", RectDef::At({0.5f, 1}, {250, 170}, {0, -40}), kWhite,
          look.picture);
    ShadowedLabel(card->gameObject(), "Name", RectDef::At({0.5f, 0}, {330, 56}, {0, 120}),
                  look.caption, 44);
    Label(card->gameObject(), "Blurb", RectDef::At({0.5f, 0}, {330, 34}, {0, 76}), look.blurb, 22,
          Color::Hex(0xffffff, 0.9f), TextAnchor::MiddleCenter, false);
    Button* button = OnPress(AddButton(card->gameObject(), open, nullptr), "SelectModeButton", m,
                             [menu, m] { menu->SelectModeButton(m); });
    button->pressedColor = {0.85f, 0.85f, 0.85f, 1};
    if (m == 0) continue;
    UiImage* lock = Image(card->gameObject(), "Lock", RectDef::At({0.5f, 1}, {120, 120}, {0, -60}),
                          kWhite, "lock");
    lock->raycastTarget = false;
    UiImage* caption =
        Image(lock->gameObject(), "Caption", RectDef::At({0.5f, 0}, {300, 40}, {0, -214}),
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
  panel->SetActive(false);
  return panel;
}

// One level button: face with its number, a lock while locked, and three star slots below.
Button* LevelButton(GameObject* grid, int mode, int level, MainMenuController* menu) {
  const int column = (level - 1) % kGridColumns, row = (level - 1) / kGridColumns;
  const Vec2 at{(float(column) - (kGridColumns - 1) / 2.0f) * 116, 150 - float(row) * 150};
  const Color color = kModes[mode].color;
  // The face is white, tinted by the button: the mode's colour while open, grey while locked.
  const RectDef def = RectDef::At({0.5f, 0.5f}, {96, 96}, at);
  RectDef baseDef = def;
  baseDef.position = at + Vec2{0, -7};
  Image(grid, "Level Base", baseDef, Color::Hex(0x0b1020, 0.5f), nullptr, 18);
  UiImage* face = Image(grid, "Level " + std::to_string(level), def, kWhite, nullptr, 18);
  Image(face->gameObject(), "Shine", {{0, 1}, {1, 1}, {0.5f, 1}, {-12, 34}, {0, -6}},
        Color::Hex(0xffffff, 0.18f), nullptr, 12);
  ShadowedLabel(face->gameObject(), "Number", RectDef::Stretch(), std::to_string(level), 46);
  UiImage* lock =
      Image(face->gameObject(), "Lock", RectDef::At({1, 0}, {46, 46}, {12, -10}), kWhite, "lock");
  lock->raycastTarget = false;

  GameObject* starRow =
      CreateUiObject("Stars", face->gameObject(), RectDef::At({0.5f, 0}, {108, 34}, {0, -44}));
  auto* stars = starRow->AddComponent<LevelsStars>();
  for (int s = 0; s < 3; ++s) {
    RectDef slot = RectDef::At({0.5f, 0.5f}, {34, 34}, {float(s - 1) * 34, s == 1 ? 4.0f : 0.0f});
    Image(starRow, "Empty", slot, kWhite, "star_empty")->raycastTarget = false;
    UiImage* star = Image(starRow, "Star", slot, kWhite, "star");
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

GameObject* BuildLevelList(GameObject* mainmenu, MainMenuController* menu, int mode,
                           std::vector<Button*>& buttons) {
  static const char* const names[3] = {"LSPanel", "LSPanelChallangeMode",
                                       "LSPanelMultiPlayereMode"};
  GameObject* panel = CreateUiObject(names[mode], mainmenu, RectDef::Stretch());
  TitleBanner(panel, kModes[mode].banner, std::string(kModes[mode].title) + " LEVELS");
  BackButton(panel, "LevelSelection_To_Modeselection",
             [menu] { menu->LevelSelection_To_Modeselection(); });
  Image(panel, "Board", RectDef::At({0.5f, 0.5f}, {1220, 500}, {0, -62}),
        Color::Hex(0x14213d, 0.62f), nullptr, 34);
  GameObject* grid =
      CreateUiObject("Grid", panel, RectDef::At({0.5f, 0.5f}, {1160, 460}, {0, -70}));
  for (int level = 1; level <= kLevelsPerMode; ++level) {
    buttons.push_back(LevelButton(grid, mode, level, menu));
  }
  panel->SetActive(false);
  return panel;
}

GameObject* BuildUnlockWarning(GameObject* mainmenu, MainMenuController* menu) {
  GameObject* p = nullptr;
  GameObject* warning = Popup(mainmenu, "unlockModeWarning", {1100, 380}, &p);
  Image(p, "Lock", RectDef::At({0.5f, 1}, {96, 96}, {0, -28}), kWhite, "lock");
  // Names the mode picked; the text below says what opens it.
  menu->unlockModeTitle = Label(p, "Title", RectDef::At({0.5f, 1}, {1000, 56}, {0, -136}),
                                "MODE LOCKED", 46, kGold);
  menu->unlockModeText = Label(p, "Text", RectDef::At({0.5f, 0.5f}, {1040, 50}, {0, -34}), "", 28,
                               kWhite, TextAnchor::MiddleCenter, false);
  // The warning's OK only closes it.
  OnPress(PictureButton(p, "OK", RectDef::At({0.5f, 0}, {240, 92}, {0, 34}), "button_orange", "OK",
                        38, nullptr),
          "CloseUnlockModeWarning", [warning] { warning->SetActive(false); });
  warning->SetActive(false);
  return warning;
}

GameObject* BuildCongrats(GameObject* mainmenu) {
  GameObject* p = nullptr;
  GameObject* congrats = Popup(mainmenu, "congratsChallangePanel", {960, 400}, &p);
  for (int s = 0; s < 3; ++s) {
    Image(p, "Star",
          RectDef::At({0.5f, 1}, {s == 1 ? 96.0f : 72.0f, s == 1 ? 96.0f : 72.0f},
                      {float(s - 1) * 96, s == 1 ? -24.0f : -40.0f}),
          kWhite, "star");
  }
  ShadowedLabel(p, "Title", RectDef::At({0.5f, 1}, {860, 60}, {0, -150}), "CONGRATULATIONS!", 48,
                kGold);
  Label(p, "Text", RectDef::At({0.5f, 0.5f}, {860, 40}, {0, -36}),
        "Challenge mode is open: 30 levels against the clock.", 28, kWhite,
        TextAnchor::MiddleCenter, false);
  OnPress(PictureButton(p, "Go", RectDef::At({0.5f, 0}, {260, 92}, {0, 34}), "button_green",
                        "LET'S GO", 36, nullptr),
          "CloseCongratsChallangePanel", [congrats] { congrats->SetActive(false); });
  congrats->SetActive(false);
  return congrats;
}

const std::vector<std::string> kHints = {
    "Lean back in the air to turn a back flip: 200 stunt points each.",
    "Land on both wheels to keep your speed.",
    "Crashed? Revive at the last checkpoint you passed.",
    "Watch the fuel gauge: grab the cans along the track.",
    "Coins buy new bikes and riders in the garage.",
    "Challenge levels count your flips at the finish line.",
};

GameObject* BuildLoadingPanel(GameObject* mainmenu) {
  GameObject* panel = CreateUiObject("Loading", mainmenu, RectDef::Stretch());
  Image(panel, "Catch", RectDef::Stretch(), Color::Hex(0, 0));  // no presses reach the menu
  Gradient(panel, Color::Hex(0x151a3d), Color::Hex(0x3b2f6e), 16);
  OutlinedTitle(panel, "Logo", RectDef::At({0.5f, 1}, {900, 110}, {0, -80}), "RIDGEFLIP", 88, kGold,
                Color::Hex(0x3a1d0f), 4);
  Image(panel, "Bike", RectDef::At({0.5f, 0.5f}, {230, 146}, {0, 40}), kWhite, "motorbike");
  Spinner(panel, RectDef::At({0.5f, 0.5f}, {84, 84}, {0, -120}), kGold);
  ShadowedLabel(panel, "Text", RectDef::At({0.5f, 0.5f}, {600, 50}, {0, -196}), "LOADING...", 38);

  hintLoading* hints = HintTip(panel, kHints);
  hints->hintsIndex = 0;
  hints->isLinear = true;
  panel->SetActive(false);
  return panel;
}

// Black over the menu that clears when the menu is first shown, so the splash's fade to black
// ends in a fade into the menu.
void RevealCover(GameObject* mainmenu) {
  UiImage* cover = Image(mainmenu, "Reveal", RectDef::Stretch(), Color::Hex(0x05070d));
  cover->raycastTarget = false;
  auto* clear = cover->gameObject()->AddComponent<TweenAnimation>();
  clear->property = TweenAnimation::Property::Alpha;
  clear->from = {1, 0, 0};
  clear->to = {0, 0, 0};
  clear->duration = 0.5f;
  clear->ease = Ease::InOutQuad;
  GameObject* object = cover->gameObject();
  clear->onComplete.AddListener([object] { object->SetActive(false); });
}

}  // namespace

void BuildMenuScene(World& world, GameEconomy* catalogue) {
  World::BuildScope scope(world);

  PlaceKeptSingletons(world, catalogue);

  BuildHillside(world);

  GameObject* controllerObject = world.CreateObject("MainMenuController");
  auto* menu = controllerObject->AddComponent<MainMenuController>();
  controllerObject->AddComponent<IngameTrials>()->TrialType = Trial::All;
  auto* speaker = controllerObject->AddComponent<AudioSource>();
  speaker->SetPlayOnAwake(false);
  menu->Button_Sound = AudioSystem::Clip("button");
  menu->play_ButtonSound = AudioSystem::Clip("star");

  GameObject* canvas = CreateCanvas({.name = "MenuCanvas"});
  GameObject* mainmenu = CreateUiObject("Mainmenu", canvas, RectDef::Stretch());
  menu->MMPanel = BuildMainScreen(mainmenu, menu);
  menu->ModesPanel = BuildModes(mainmenu, menu);
  menu->LSPanel = BuildLevelList(mainmenu, menu, 0, menu->levels);
  menu->LSPanelChallangeMode = BuildLevelList(mainmenu, menu, 1, menu->levelsChallangeMode);
  menu->LSPanelMultiPlayereMode = BuildLevelList(mainmenu, menu, 2, menu->levelsMultiplayerMode);
  menu->statusBarPanel = BuildStatusBar(mainmenu, menu);
  menu->unlockModeWarning = BuildUnlockWarning(mainmenu, menu);
  menu->congratsChallangePanel = BuildCongrats(mainmenu);
  menu->FadePanel = FadeCover(mainmenu, "FadePanel");
  menu->loading = BuildLoadingPanel(mainmenu);
  RevealCover(mainmenu);
  // The splash shows the menu when it ends (at once when the scene is entered again).
  mainmenu->SetActive(false);

  BuildSplash(mainmenu);
}
