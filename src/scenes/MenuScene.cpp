#include "scenes/MenuScene.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "menu/ActivateOnEnable.h"
#include "menu/AppExitScript.h"
#include "menu/LevelsStars.h"
#include "menu/MainMenuController.h"
#include "menu/PlayUIAnim.h"
#include "menu/RotateLoading.h"
#include "menu/ShareScreenShot.h"
#include "menu/hintLoading.h"
#include "menu/loading.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/device/OpenAddress.h"
#include "platform/render/Camera.h"
#include "platform/render/HillRow.h"
#include "platform/render/Parallax.h"
#include "platform/render/Pictures.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/render/VehicleArt.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAnimation.h"
#include "platform/ui/TweenToggle.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "race/IngameTrials.h"
#include "scenes/GarageScreens.h"
#include "scenes/KeptSingletons.h"
#include "scenes/MenuLook.h"
#include "scenes/MenuMusic.h"
#include "scenes/MenuScreens.h"
#include "scenes/Scenery.h"
#include "scenes/SplashSkip.h"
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
using namespace menulook;

// World sorting layers, back to front.
constexpr int kSky = -30, kFar = -20, kMid = -15, kNear = -10, kGround = 0, kProps = 10;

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
  splash->AddComponent<SplashSkip>()->splash = boot;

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

const std::vector<std::string> kHints = {
    "Lean back in the air to turn a back flip: 200 stunt points each.",
    "Land on both wheels to keep your speed.",
    "Crashed? Revive at the last checkpoint you passed.",
    "Watch the fuel gauge: grab the cans along the track.",
    "Coins buy new bikes and riders in the garage.",
    "Challenge levels count your flips at the finish line.",
};

// Seconds of game time between the loading panel and its tip (the menu runs at time scale 1).
constexpr float kTipDelaySeconds = 0.6f;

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
  // The tip comes in once the fade has uncovered the panel, and types its first hint then.
  GameObject* tip = &hints->hint_text->transform().parent()->gameObject();
  tip->SetActive(false);
  auto* entrance = panel->AddComponent<ActivateOnEnable>();
  entrance->delaySec = kTipDelaySeconds;
  entrance->objActibve = tip;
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

// The background music: the menu's song, or the garage's while a ride is chosen.
void BuildMusic(World& w, MainMenuController* menu) {
  auto* music = w.CreateObject("Music")->AddComponent<AudioSource>();
  music->SetLoop(true);
  music->SetVolume(0.5f);
  music->gameObject()->AddComponent<MenuMusic>()->menu = menu;  // the songs, once made
  menu->mainAudioSC = music;
  menu->musicAudioSource = music;
}

// The keyboard and gamepad focus over every menu canvas.
void BuildFocus(World& w, MainMenuController* menu) {
  FocusNavigator* navigator = FocusLayer(w);
  // Escape reaches the exit prompt too; it counts one press once and asks the menu first.
  navigator->onBack.AddListener([menu] {
    if (AppExitScript::instance) {
      AppExitScript::instance->BackPressed();
    } else {
      menu->BackKeyPressed();
    }
  });
}

// The share component of the main screen's share button, and its notice of where a share went.
void BuildShareNotice(World& w, GameObject* canvas) {
  auto* share = w.CreateObject("ShareScreenShot")->AddComponent<ShareScreenShot>();
  const Notice notice =
      NoticeStrip(canvas, "ShareNotice", RectDef::At({0.5f, 0}, {760, 68}, {0, 176}),
                  Color::Hex(0x14213d, 0.85f), 24, 8, 20);
  share->noticePanel = notice.panel;
  share->noticeText = notice.text;
}

}  // namespace

void BuildMenuScene(World& world, GameEconomy* catalogue,
                    const std::shared_ptr<const VehicleContent>& models) {
  World::BuildScope scope(world);

  PlaceKeptSingletons(world, catalogue);
  // The menu's back key goes back one screen; on the main screen it opens the exit prompt.
  AppExitScript::sceneBack = [] {
    if (!MainMenuController::instance) return false;
    MainMenuController::instance->BackKeyPressed();
    return true;
  };

  BuildHillside(world);

  GameObject* controllerObject = world.CreateObject("MainMenuController");
  auto* menu = controllerObject->AddComponent<MainMenuController>();
  controllerObject->AddComponent<IngameTrials>()->TrialType = Trial::All;
  auto* speaker = controllerObject->AddComponent<AudioSource>();
  speaker->SetPlayOnAwake(false);
  menu->Button_Sound = AudioSystem::Clip("button");
  menu->play_ButtonSound = AudioSystem::Clip("star");
  menu->ClapSound = AudioSystem::Clip("clap");
  BuildMusic(world, menu);
  menu->openAddress = [menu](const std::string& address) {
    const std::string configured[] = {menu->moreAddress, menu->rateAddress,
                                      menu->privacyPolicyAddress, menu->storeRatingAddress,
                                      menu->developerPageAddress};
    OpenAddress(address, configured);
  };

  GameObject* canvas = CreateCanvas({.name = "MenuCanvas"});
  menu->mainCanvas = canvas->GetComponent<CanvasScaler>();
  GameObject* mainmenu = CreateUiObject("Mainmenu", canvas, RectDef::Stretch());
  BuildMainScreen(mainmenu, menu);

  // The garage: character and vehicle selection with their showcases.
  BuildGarageScreens(mainmenu, menu, catalogue, models.get());

  BuildModeSelection(mainmenu, menu);
  BuildLevelLists(mainmenu, menu);
  BuildStatusBar(mainmenu, menu);
  BuildSettingsPanel(mainmenu, menu);
  BuildShareNotice(world, canvas);
  BuildDailyRewardPanel(mainmenu, menu, catalogue);
  menu->FadePanel = FadeCover(mainmenu, "FadePanel");
  menu->loading = BuildLoadingPanel(mainmenu);
  RevealCover(mainmenu);
  // The splash shows the menu when it ends (at once when the scene is entered again).
  mainmenu->SetActive(false);

  BuildSplash(mainmenu);
  BuildFocus(world, menu);
}
