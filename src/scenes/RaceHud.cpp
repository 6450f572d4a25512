#include "scenes/RaceHud.h"

#include <SDL_scancode.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/EconomyManager.h"
#include "menu/AppExitScript.h"
#include "menu/DelayEnableButton.h"
#include "menu/RotateLoading.h"
#include "menu/ShareScreenShot.h"
#include "menu/hintLoading.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/device/ContentJson.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Pictures.h"
#include "platform/services/BannerKeepOut.h"
#include "platform/ui/Button.h"
#include "platform/ui/CachedGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "race/FuelSystem.h"
#include "race/GameManager.h"
#include "race/IngameTrials.h"
#include "race/TutorialActive.h"
#include "race/Tutorialpanel.h"
#include "race/UIController.h"
#include "race/starFxController.h"
#include "rewards/RewardTimer.h"
#include "scenes/KeptSingletons.h"
#include "scenes/WidgetBuilders.h"

using namespace engine;
using namespace widgets;

namespace {

// Ours, not the engine's picture class.
using widgets::Image;

const Color kPill = Color::Hex(0x14213d, 0.72f);

// A widget drawn from one picture while it holds still.
template <class T>
T* Cached(T* widget) {
  widget->gameObject()->template AddComponent<CachedGroup>();
  return widget;
}

GameObject* Cached(GameObject* widget) {
  widget->AddComponent<CachedGroup>();
  return widget;
}

// --- Building blocks, in the menu's look ---

Text* ShadowedLabel(GameObject* parent, std::string name, const RectDef& def, std::string text,
                    float size, Color color = kWhite,
                    TextAnchor alignment = TextAnchor::MiddleCenter) {
  RectDef shadowDef = def;
  shadowDef.position = def.position + Vec2{1.8f, -3};
  Label(parent, name + " Shadow", shadowDef, text, size, kShadow, alignment);
  return Label(parent, std::move(name), def, std::move(text), size, color, alignment);
}

// A shadowed label that shows and hides as one object (the shadow is a sibling of the face).
GameObject* ShadowedBadge(GameObject* parent, std::string name, const RectDef& def,
                          std::string text, float size, Color color) {
  GameObject* holder = CreateUiObject(std::move(name), parent, def);
  ShadowedLabel(holder, "Text", RectDef::Stretch(), std::move(text), size, color);
  return holder;
}

// A text whose drop shadow follows what the race writes into it.
class ShadowFollow final : public Behaviour {
 public:
  Text* source = nullptr;
  Handle<Text> shadow;  // may go first when the scene is torn down
  void LateUpdate() override {
    if (source && shadow) shadow->text = source->text;
  }
  // The shadow is a sibling (drawn first), so it comes and goes with its text by hand.
  void OnEnable() override { ShowShadow(true); }
  void OnDisable() override { ShowShadow(false); }

 private:
  void ShowShadow(bool shown) {
    if (Text* s = shadow.Get()) s->gameObject()->SetActive(shown);
  }
};

Text* LiveLabel(GameObject* parent, std::string name, const RectDef& def, std::string text,
                float size, Color color = kWhite, TextAnchor alignment = TextAnchor::MiddleCenter) {
  RectDef shadowDef = def;
  shadowDef.position = def.position + Vec2{1.8f, -3};
  Text* shadow = Label(parent, name + " Shadow", shadowDef, text, size, kShadow, alignment);
  Text* face = Label(parent, std::move(name), def, std::move(text), size, color, alignment);
  auto* follow = face->gameObject()->AddComponent<ShadowFollow>();
  follow->source = face;
  follow->shadow = shadow;
  return face;
}

Button* PictureButton(GameObject* parent, std::string name, const RectDef& def, const char* picture,
                      std::string label, float fontSize, std::function<void()> onClick,
                      const char* icon = nullptr) {
  UiImage* face = Stretched(parent, std::move(name), def, picture);
  float shift = icon ? def.size.y * 0.3f : 0;
  ShadowedLabel(face->gameObject(), "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {shift, 4}},
                std::move(label), fontSize);
  if (icon) {
    Image(face->gameObject(), "Icon",
          RectDef::At({0, 0.5f}, {def.size.y * 0.56f, def.size.y * 0.56f}, {def.size.y * 0.3f, 4}),
          kWhite, icon);
  }
  return AddButton(face->gameObject(), face, std::move(onClick));
}

// A dimmed screen with a centred panel; returns the dim layer, which shows and hides it.
// Where a panel sits: in the middle, or on the left, clear of the big banner that the pause,
// crash and result screens ask for in the top right corner.
enum class Place { Centre, BesideBanner };

RectDef PanelRect(Vec2 size, Place place) {
  return place == Place::Centre ? RectDef::At({0.5f, 0.5f}, size)
                                : RectDef::At({0, 0.5f}, size, {24, 0});
}

GameObject* Popup(GameObject* parent, std::string name, Vec2 size, GameObject** panelOut,
                  std::string title = "", Place place = Place::Centre) {
  UiImage* dim = Image(parent, std::move(name), RectDef::Stretch(), Color::Hex(0x05070d, 0.6f));
  UiImage* rim =
      Image(dim->gameObject(), "Panel", PanelRect(size, place), Color::Hex(0x4a6fa5), nullptr, 34);
  Image(rim->gameObject(), "Face", RectDef::Stretch(8), Color::Hex(0x1d2b44), nullptr, 28);
  Image(rim->gameObject(), "Shine", {{0, 1}, {1, 1}, {0.5f, 1}, {-40, 70}, {0, -16}},
        Color::Hex(0xffffff, 0.06f), nullptr, 22);
  if (!title.empty()) {
    ShadowedLabel(rim->gameObject(), "Title", RectDef::At({0.5f, 1}, {size.x - 40, 64}, {0, -30}),
                  std::move(title), 52, kGold);
  }
  Cached(rim);
  if (place == Place::BesideBanner) rim->gameObject()->AddComponent<BannerKeepOut>();
  *panelOut = rim->gameObject();
  dim->gameObject()->SetActive(false);
  return dim->gameObject();
}

// A pill with an icon and a value: the HUD's clock, coins and stunts.
Text* Counter(GameObject* parent, std::string name, const RectDef& def, const char* icon,
              std::string text) {
  UiImage* back = Cached(Image(parent, std::move(name), def, kPill, nullptr, def.size.y / 2));
  back->raycastTarget = false;
  Image(back->gameObject(), "Icon",
        RectDef::At({0, 0.5f}, {def.size.y + 6, def.size.y + 6}, {-8, 0}), kWhite, icon)
      ->raycastTarget = false;
  return LiveLabel(back->gameObject(), "Value",
                   RectDef::At({1, 0.5f}, {def.size.x - def.size.y - 10, def.size.y}, {-14, 0}),
                   std::move(text), def.size.y * 0.62f, kWhite, TextAnchor::MiddleRight);
}

// A horizontal gauge: a dark track and a coloured fill driven by a slider.
Slider* Gauge(GameObject* parent, std::string name, const RectDef& def, Color fill) {
  UiImage* back = Cached(Image(parent, std::move(name), def, kPill, nullptr, def.size.y / 2));
  back->raycastTarget = false;
  GameObject* area = CreateUiObject("Fill Area", back->gameObject(), RectDef::Stretch(4));
  UiImage* bar = Image(area, "Fill", RectDef::Stretch(), fill, nullptr, (def.size.y - 8) / 2);
  bar->raycastTarget = false;
  auto* slider = back->gameObject()->AddComponent<Slider>();
  slider->interactable = false;
  slider->fillRect = bar->gameObject()->GetComponent<RectTransform>();
  slider->SetValue(0);
  return slider;
}

// --- The in-race panel ---

// A control that holds a virtual button while pressed, as the keys do, with its key shown.
Button* Control(GameObject* parent, std::string name, const RectDef& def, Color face,
                const char* icon, std::string caption, std::string key, std::string virtualButton) {
  GameObject* holder = Cached(CreateUiObject(name, parent, def));
  RectDef discDef = RectDef::Stretch();
  Image(holder, "Shadow", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -6}}, face.Scaled(0.55f),
        nullptr, def.size.x / 2);
  UiImage* disc = Image(holder, "Face", discDef, face.WithAlpha(0.85f), nullptr, def.size.x / 2);
  if (icon) {
    Image(disc->gameObject(), "Icon", RectDef::Stretch(def.size.x * 0.26f), kWhite, icon)
        ->raycastTarget = false;
  } else {
    ShadowedLabel(disc->gameObject(), "Caption", RectDef::Stretch(), caption, def.size.x * 0.24f);
  }
  UiImage* keyCap =
      Image(disc->gameObject(), "Key", RectDef::At({0.5f, 0}, {def.size.x * 0.9f, 28}, {0, -14}),
            Color::Hex(0x05070d, 0.7f), nullptr, 10);
  keyCap->raycastTarget = false;
  Label(keyCap->gameObject(), "Text", RectDef::Stretch(), std::move(key), 19, kGold);
  Button* button = AddButton(disc->gameObject(), disc, nullptr);
  button->pressedColor = {0.7f, 0.7f, 0.7f, 1};
  if (!virtualButton.empty()) {
    OnPress(button, virtualButton, nullptr);  // named after the virtual button it holds
    button->callButtonUpOnDisable = true;
    button->onDown.AddListener([virtualButton] { Input::Main().SetButtonDown(virtualButton); });
    button->onUp.AddListener([virtualButton] { Input::Main().SetButtonUp(virtualButton); });
  }
  return button;
}

// The whole control (face, shadow and key) of a control's button.
GameObject* Holder(Button* button) {
  return &button->gameObject()->transform().parent()->gameObject();
}

// Hides the notice a moment after it is shown.
class TimedHide final : public Behaviour {
 public:
  float seconds = 1.5f;
  void OnEnable() override { StartCoroutine(HideLater()); }

 private:
  Sequence HideLater() {
    co_await WaitForSecondsRealtime{seconds};
    gameObject()->SetActive(false);
  }
};

// The keyboard's way to the panels' buttons: a key presses the topmost shown button bound to it.
class PanelKeys final : public Behaviour {
 public:
  /// Bindings in the order the panels are built: later panels draw over earlier ones.
  std::vector<std::pair<Button*, SDL_Scancode>> bindings;

  void Update() override {
    if (AppExitScript::PromptOpen()) return;  // its keys are the prompt's
    const Input& in = Input::Main();
    std::vector<SDL_Scancode> used;
    for (auto it = bindings.rbegin(); it != bindings.rend(); ++it) {
      auto [button, key] = *it;
      if (!in.PanelKeyDown(key) || std::find(used.begin(), used.end(), key) != used.end()) continue;
      if (!button->gameObject()->activeInHierarchy() || !button->IsInteractable()) continue;
      used.push_back(key);
      button->onClick.Invoke();
    }
  }
};

PanelKeys* panelKeys = nullptr;  // the HUD being built

// Shows a button's key on a cap at its lower edge.
Button* KeyCap(Button* button, std::string caption) {
  auto* rect = button->gameObject()->GetComponent<RectTransform>();
  float width = rect && rect->sizeDelta.x > 0 ? rect->sizeDelta.x : 190;
  UiImage* cap = Image(button->gameObject(), "Key",
                       RectDef::At({0.5f, 0}, {std::min(width * 0.8f, 150.0f), 26}, {0, -10}),
                       Color::Hex(0x05070d, 0.75f), nullptr, 9);
  cap->raycastTarget = false;
  Label(cap->gameObject(), "Text", RectDef::Stretch(), std::move(caption), 18, kGold);
  return button;
}

// Binds `key` to `button` and shows it.
Button* Keyed(Button* button, SDL_Scancode key, std::string caption) {
  if (panelKeys) panelKeys->bindings.emplace_back(button, key);
  return KeyCap(button, std::move(caption));
}

// --- Tutorials ---

// A tip: a strip under the top bar, clear of the track and the rider.
GameObject* Hint(GameObject* parent, std::string name, TutorialType type, std::string text,
                 std::vector<GameObject*> showAfter) {
  UiImage* card = Image(parent, std::move(name), RectDef::At({0.5f, 1}, {620, 60}, {0, -128}),
                        Color::Hex(0x14213d, 0.8f), nullptr, 30);
  card->raycastTarget = false;
  ShadowedLabel(card->gameObject(), "Text", RectDef::Stretch(6), std::move(text), 28, kGold);
  auto* panel = card->gameObject()->AddComponent<Tutorialpanel>();
  panel->GetTutorialType = type;
  panel->ActivatebuttonOnDisable = std::move(showAfter);
  card->gameObject()->SetActive(false);
  return card->gameObject();
}

void BuildTutorials(GameObject* panel, UIController& ui) {
  ui.raceTutorial = Hint(panel, "RaceTutorial", TutorialType::race, "Hold GAS (W) to ride",
                         {ui.brake, ui.left, ui.right, ui.reverse});
  ui.brakeTutorial =
      Hint(panel, "BrakeTutorial", TutorialType::brake, "Hold BRAKE (S) to slow down",
           {ui.accelerate, ui.left, ui.right, ui.reverse});
  ui.reverseTutorial = Hint(panel, "ReverseTutorial", TutorialType::reverse,
                            "Hold REV (Q) to roll back", {ui.accelerate, ui.brake});
  ui.leftTutorial = Hint(panel, "LeftTutorial", TutorialType::leftTilt,
                         "Lean back (A) to lift the front", {ui.accelerate, ui.brake, ui.right});
  ui.rightTutorial = Hint(panel, "RightTutorial", TutorialType::rigtTile,
                          "Lean forward (D) to drop the nose", {ui.accelerate, ui.brake, ui.left});
}

// The key hints that stand in for the on-screen controls: one small strip at the bottom, in the
// words of the device that rides.
class KeyHintText final : public Behaviour {
 public:
  Text* text = nullptr;
  void LateUpdate() override {
    const bool pad = Input::Main().LastDevice() == InputDevice::Gamepad;
    const char* wanted = pad ? kPadHints : kKeyHints;
    if (text && text->text != wanted) text->text = wanted;
  }
  static constexpr const char* kKeyHints =
      "W/\xe2\x86\x91 gas   S/\xe2\x86\x93 brake   A/\xe2\x86\x90 D/\xe2\x86\x92 lean   "
      "Q reverse   SPACE hop   E bail out   C checkpoint   R restart   P pause";
  static constexpr const char* kPadHints =
      "X/RT gas   B/LT brake   stick lean   Y reverse   A hop   RB bail out   LB checkpoint   "
      "START pause";
};

GameObject* KeyHintStrip(GameObject* panel) {
  UiImage* strip = Image(panel, "KeyHints", RectDef::At({0.5f, 0}, {1060, 36}, {0, 10}),
                         Color::Hex(0x05070d, 0.55f), nullptr, 18);
  strip->raycastTarget = false;
  Text* text = Label(strip->gameObject(), "Text", RectDef::Stretch(), KeyHintText::kKeyHints, 19,
                     kWhite, TextAnchor::MiddleCenter, false);
  strip->gameObject()->AddComponent<KeyHintText>()->text = text;
  strip->gameObject()->SetActive(false);
  return strip->gameObject();
}

void BuildInRacePanel(GameObject* canvas, UIController& ui) {
  GameObject* panel = CreateUiObject("InGameUI", canvas, RectDef::Stretch());
  ui.inGameUIPanel = panel;

  // Top left: level, clock, stunts and coins.
  UiImage* levelPill = Cached(Image(panel, "Level", RectDef::At({0, 1}, {200, 52}, {24, -22}),
                                    Color::Hex(0xe8412c, 0.9f), nullptr, 26));
  levelPill->raycastTarget = false;
  ui.inGameLeveltext = LiveLabel(levelPill->gameObject(), "Text", RectDef::Stretch(), "LEVEL", 30);
  ui.currentOpenedLevel = ui.inGameLeveltext->gameObject();
  ui.gameplayTimerText =
      Counter(panel, "Clock", RectDef::At({0, 1}, {230, 52}, {250, -22}), "clock", "00:00:00");
  ui.gameplayTimerObject = &ui.gameplayTimerText->gameObject()->transform().parent()->gameObject();
  ui.gameplayCoinsText =
      Counter(panel, "Coins", RectDef::At({0, 1}, {170, 52}, {24, -90}), "coin", "0");
  ui.gameplayStuntsText =
      Counter(panel, "Stunts", RectDef::At({0, 1}, {170, 52}, {210, -90}), "star", "0");

  // Top middle: the progress bar with the checkpoint markers over it.
  Slider* progress =
      Gauge(panel, "Progress", RectDef::At({0.5f, 1}, {300, 22}, {40, -36}), Color::Hex(0x59c135));
  ui.playerProgressSlider = progress;
  Image(progress->gameObject(), "Flag", RectDef::At({1, 0.5f}, {40, 40}, {30, 6}), kWhite, "flag")
      ->raycastTarget = false;
  ui.checkpointsProgressSliderVal =
      CreateUiObject("Checkpoints", progress->gameObject(), RectDef::Stretch());

  // Top right: pause and the fuel gauge.
  GameObject* pauseHolder =
      Cached(CreateUiObject("PauseButton", panel, RectDef::At({1, 1}, {84, 84}, {-24, -20})));
  OnPress(IconButton(pauseHolder, "Pause", RectDef::At({0.5f, 0.5f}, {84, 84}),
                     Color::Hex(0xf28a1e), "pause", nullptr),
          "PauseButton", [&ui] { ui.PauseButton(); });
  Label(pauseHolder, "Key", RectDef::At({0.5f, 0}, {80, 24}, {0, -26}), "P", 20, kGold);
  ui.pauseButton_InGame = pauseHolder;
  pauseHolder->SetActive(false);  // shown when the countdown ends
  Slider* fuel =
      Gauge(panel, "Fuel", RectDef::At({1, 1}, {190, 28}, {-136, -48}), Color::Hex(0xf2c12e));
  fuel->SetValue(1);
  Image(fuel->gameObject(), "Icon", RectDef::At({0, 0.5f}, {48, 48}, {-30, 0}), kWhite, "fuel")
      ->raycastTarget = false;
  ui.fuelSlider = fuel->gameObject();

  // Bottom: the controls. Lean on the left thumb, throttle and brake on the right. They are
  // for fingers: keyboard and gamepad riders get one strip of key hints instead.
  GameObject* controls = CreateUiObject("Controls", panel, RectDef::Stretch());
  ui.onScreenControls = controls;
  ui.keyHints = KeyHintStrip(panel);
  const Color blue = Color::Hex(0x2f9ee8), green = Color::Hex(0x59c135), red = Color::Hex(0xe8412c),
              orange = Color::Hex(0xf28a1e), grey = Color::Hex(0x59616e);
  ui.left = Holder(Control(controls, "LeanBack", RectDef::At({0, 0}, {130, 130}, {30, 40}), blue,
                           "arrow_left", "", "A / \xe2\x86\x90", "Left"));
  ui.right = Holder(Control(controls, "LeanForward", RectDef::At({0, 0}, {130, 130}, {190, 40}),
                            blue, "arrow_right", "", "D / \xe2\x86\x92", "Right"));
  ui.brake = Holder(Control(controls, "Brake", RectDef::At({1, 0}, {130, 130}, {-190, 40}), red,
                            nullptr, "BRAKE", "S / \xe2\x86\x93", "Brake"));
  ui.accelerate = Holder(Control(controls, "Accelerate", RectDef::At({1, 0}, {150, 150}, {-24, 40}),
                                 green, nullptr, "GAS", "W / \xe2\x86\x91", "Accelerate"));
  ui.reverse = Holder(Control(controls, "Reverse", RectDef::At({1, 0}, {96, 96}, {-200, 200}), grey,
                              nullptr, "REV", "Q", "Reverse"));
  Button* hop = Control(controls, "Hop", RectDef::At({1, 0}, {96, 96}, {-50, 220}), orange, nullptr,
                        "HOP", "SPACE", "");
  OnPress(hop, "BikeBunnyHop", 1, [&ui] { ui.BikeBunnyHop(1); });
  Button* eject = Control(controls, "Eject", RectDef::At({0, 0}, {96, 96}, {47, 200}), grey,
                          nullptr, "EJECT", "E", "");
  OnPress(eject, "PlayerEject", [&ui] { ui.PlayerEject(); });
  for (GameObject* o : {ui.left, ui.right, ui.brake, ui.accelerate, ui.reverse}) {
    ui.inGameUIButtonHandlers.push_back(o->GetComponentInChildren<Button>(true));
  }

  // The checkpoint button after a bail-out: a tap returns, a one-second hold restarts. Its key
  // hint sits clear of the strip of key hints.
  GameObject* checkpoint =
      CreateUiObject("CheckpointButton", panel, RectDef::At({0.5f, 0}, {360, 110}, {0, 84}));
  ui.checkpointButtonGlow =
      Image(checkpoint, "Glow", RectDef::Stretch(-14), Color::Hex(0xffc93c, 0.45f), nullptr, 60)
          ->gameObject();
  Button* cp = PictureButton(checkpoint, "Face", RectDef::Stretch(), "button_green", "CHECKPOINT",
                             34, nullptr, "restart");
  // Pressed down and let go: named after the press.
  OnPress(cp, "CheckpointButtonDown", nullptr);
  cp->onDown.AddListener([&ui] { ui.CheckpointButtonDown(); });
  cp->onUp.AddListener([&ui] { ui.CheckpointButtonUp(); });
  Label(checkpoint, "Hint", RectDef::At({0.5f, 0}, {420, 26}, {0, -30}),
        "C: checkpoint   hold 1 s: restart (R)", 20, kWhite, TextAnchor::MiddleCenter, false);
  ui.checkpointButton = checkpoint;
  checkpoint->SetActive(false);

  // The bail-out distance, shown after an ejection: high up, clear of the flying rider.
  UiImage* distance = Image(panel, "BailoutDistance", RectDef::At({0.5f, 1}, {360, 104}, {0, -100}),
                            kPill, nullptr, 24);
  distance->raycastTarget = false;
  ui.playerBailoutDistanceText =
      LiveLabel(distance->gameObject(), "Distance", RectDef::At({0.5f, 1}, {340, 56}, {0, -6}),
                "0.0m", 44, kGold);
  Label(distance->gameObject(), "BestCaption", RectDef::At({0.5f, 0}, {120, 36}, {-60, 6}), "BEST",
        24, kGold, TextAnchor::MiddleRight);
  ui.playerBailoutMaxtDistanceText =
      Label(distance->gameObject(), "Best", RectDef::At({0.5f, 0}, {140, 36}, {82, 6}), "0.0m", 26,
            kWhite, TextAnchor::MiddleLeft);
  ui.bailoutDistanceNewRecordObject =
      ShadowedBadge(distance->gameObject(), "NewRecord", RectDef::At({0.5f, 1}, {300, 40}, {0, 36}),
                    "NEW RECORD!", 30, kGold);
  ui.bailoutDistanceNewRecordObject->SetActive(false);
  ui.playerBailoutDistanceObject = distance->gameObject();
  distance->gameObject()->SetActive(false);

  BuildTutorials(panel, ui);
  // Middle: the race's short notices, drawn over the tips.
  ui.infoText =
      LiveLabel(panel, "Info", RectDef::At({0.5f, 0.5f}, {900, 80}, {0, 100}), "", 56, kGold);
  ui.infoText->gameObject()->AddComponent<TimedHide>();
  ui.infoText->gameObject()->SetActive(false);
}

// --- Panels ---

Text* ValueRow(GameObject* panel, float y, const char* icon, std::string caption) {
  Image(panel, caption + " Icon", RectDef::At({0.5f, 1}, {46, 46}, {-240, y}), kWhite, icon);
  Label(panel, caption, RectDef::At({0.5f, 1}, {260, 46}, {-80, y}), caption, 30, kWhite,
        TextAnchor::MiddleLeft, false);
  return Label(panel, caption + " Value", RectDef::At({0.5f, 1}, {260, 46}, {130, y}), "0", 34,
               kGold, TextAnchor::MiddleRight);
}

void BuildPause(GameObject* canvas, UIController& ui) {
  GameObject* p = nullptr;
  ui.pausePanel = Popup(canvas, "PausePanel", {640, 470}, &p, "PAUSED", Place::BesideBanner);
  ui.pauseGameplayTimeText = ValueRow(p, -120, "clock", "Time");
  ui.pauseCoinsText = ValueRow(p, -180, "coin", "Coins");
  KeyCap(OnPress(PictureButton(p, "Resume", RectDef::At({0.5f, 0}, {300, 96}, {0, 140}),
                               "button_green", "RESUME", 36, nullptr, "play"),
                 "ResumeButton", [&ui] { ui.ResumeButton(); }),
         "P");
  Keyed(OnPress(PictureButton(p, "Restart", RectDef::At({0.5f, 0}, {250, 86}, {-135, 36}),
                              "button_orange", "RESTART", 30, nullptr, "restart"),
                "RestartButton", [&ui] { ui.RestartButton(); }),
        SDL_SCANCODE_R, "R");
  Keyed(OnPress(PictureButton(p, "Home", RectDef::At({0.5f, 0}, {250, 86}, {135, 36}),
                              "button_blue", "MENU", 30, nullptr, "home"),
                "GoToMainMenuButton", [&ui] { ui.GoToMainMenuButton(); }),
        SDL_SCANCODE_M, "M");
}

void BuildFailurePanels(GameObject* canvas, UIController& ui) {
  GameObject* p = nullptr;
  // The revive offer: a video, a free revive, or no thanks.
  ui.goToCheckpoint_RewardedVideoPanel =
      Popup(canvas, "RevivePanel", {640, 470}, &p, "REVIVE?", Place::BesideBanner);
  UiImage* timer = Image(p, "Timer", RectDef::At({0.5f, 1}, {90, 90}, {0, -100}), kWhite, "clock");
  ui.reviveTimerImage = timer;
  timer->gameObject()->SetActive(false);  // the crash's offer shows it, the time-up's doesn't
  Label(p, "Text", RectDef::At({0.5f, 1}, {600, 40}, {0, -188}), "Go on from the last checkpoint",
        28, kWhite, TextAnchor::MiddleCenter, false);
  Keyed(
      OnPress(PictureButton(p, "Video", RectDef::At({0.5f, 0}, {270, 92}, {-145, 136}),
                            "button_green", "WATCH", 34, nullptr, "video"),
              "GoToCheckpoint_ShowRewardedVideo", [&ui] { ui.GoToCheckpoint_ShowRewardedVideo(); }),
      SDL_SCANCODE_V, "V");
  Keyed(OnPress(PictureButton(p, "Free", RectDef::At({0.5f, 0}, {270, 92}, {145, 136}),
                              "button_orange", "REVIVE", 34, nullptr, "play"),
                "ReviveClicked", [&ui] { ui.ReviveClicked(); }),
        SDL_SCANCODE_RETURN, "ENTER");
  ui.noThanksButton =
      Keyed(OnPress(PictureButton(p, "NoThanks", RectDef::At({0.5f, 0}, {260, 76}, {0, 40}),
                                  "button_grey", "NO THANKS", 28, nullptr),
                    "ReviveNoThanks", [&ui] { ui.ReviveNoThanks(); }),
            SDL_SCANCODE_N, "N")
          ->gameObject();

  // The restart panel.
  ui.inGameUI_RestartLevelButton =
      Popup(canvas, "RestartPanel", {640, 420}, &p, "TRY AGAIN", Place::BesideBanner);
  // Bonus levels write their consolation into "bg/RewardCoinsText" below the panel's root.
  GameObject* bg = CreateUiObject("bg", ui.inGameUI_RestartLevelButton,
                                  PanelRect({640, 420}, Place::BesideBanner));
  Label(bg, "RewardCoinsText", RectDef::At({0.5f, 1}, {600, 90}, {0, -110}), "", 34, kGold)
      ->gameObject()
      ->SetActive(false);
  Keyed(OnPress(PictureButton(p, "Restart", RectDef::At({0.5f, 0}, {300, 100}, {0, 130}),
                              "button_green", "RESTART", 36, nullptr, "restart"),
                "RestartButton", [&ui] { ui.RestartButton(); }),
        SDL_SCANCODE_R, "R");
  Keyed(OnPress(PictureButton(p, "Home", RectDef::At({0.5f, 0}, {260, 80}, {0, 36}), "button_blue",
                              "MENU", 30, nullptr, "home"),
                "GoToMainMenuButton", [&ui] { ui.GoToMainMenuButton(); }),
        SDL_SCANCODE_M, "M");

  // The time-up notice, over the revive offer or the restart panel.
  UiImage* timesUp = Image(canvas, "FailedTimesUp", RectDef::At({0, 1}, {560, 90}, {64, -22}),
                           Color::Hex(0xe8412c, 0.95f), nullptr, 45);
  ShadowedLabel(timesUp->gameObject(), "Text", RectDef::Stretch(), "TIME'S UP!", 52);
  ui.FailedTimesUp = timesUp->gameObject();
  ui.FailedTimesUp->SetActive(false);
}

GameObject* BuildOutOfFuel(GameObject* canvas, UIController& ui) {
  GameObject* p = nullptr;
  GameObject* panel = Popup(canvas, "OutOfFuelPanel", {680, 440}, &p, "OUT OF FUEL");
  Image(p, "Can", RectDef::At({0.5f, 1}, {100, 100}, {0, -100}), kWhite, "fuel");
  Keyed(OnPress(PictureButton(p, "Refuel", RectDef::At({0.5f, 0}, {340, 100}, {0, 130}),
                              "button_green", "REFUEL", 36, nullptr, "video"),
                "Refuel_Showrewarded", [&ui] { ui.Refuel_Showrewarded(); }),
        SDL_SCANCODE_V, "V");
  Keyed(OnPress(PictureButton(p, "Restart", RectDef::At({0.5f, 0}, {250, 80}, {-135, 36}),
                              "button_orange", "RESTART", 28, nullptr, "restart"),
                "RestartButton", [&ui] { ui.RestartButton(); }),
        SDL_SCANCODE_R, "R");
  Keyed(OnPress(PictureButton(p, "Home", RectDef::At({0.5f, 0}, {250, 80}, {135, 36}),
                              "button_blue", "MENU", 28, nullptr, "home"),
                "GoToMainMenuButton", [&ui] { ui.GoToMainMenuButton(); }),
        SDL_SCANCODE_M, "M");
  return panel;
}

void BuildNoVideo(GameObject* canvas, UIController& ui) {
  GameObject* p = nullptr;
  GameObject* panel = Popup(canvas, "NoVideoPanel", {620, 330}, &p, "NO VIDEO");
  Label(p, "Text", RectDef::At({0.5f, 0.5f}, {560, 80}, {0, 10}),
        "No video is available right now.\nPlease try again later.", 28, kWhite,
        TextAnchor::MiddleCenter, false);
  Keyed(OnPress(PictureButton(p, "OK", RectDef::At({0.5f, 0}, {220, 84}, {0, 30}), "button_orange",
                              "OK", 36, nullptr),
                "CloseNoVideoPanel", [panel] { panel->SetActive(false); }),
        SDL_SCANCODE_RETURN, "ENTER");
  ui.rewardedVideoNotAvailablePanel = panel;
}

void BuildBriefing(GameObject* canvas, UIController& ui) {
  GameObject* p = nullptr;
  ui.challangeInfoPanel = Popup(canvas, "ChallangeInfoPanel", {700, 500}, &p, "CHALLENGE");
  ui.totalTimeText = ValueRow(p, -110, "clock", "Time limit");
  ui.totalStuntText = ValueRow(p, -170, "star", "Flips");
  ui.frontFlipTextChallange = ValueRow(p, -230, "arrow_right", "Front flip points");
  ui.backFlipTextChallange = ValueRow(p, -290, "arrow_left", "Back flip points");
  Keyed(OnPress(PictureButton(p, "Go", RectDef::At({0.5f, 0}, {300, 100}, {0, 36}), "button_green",
                              "GO!", 42, nullptr, "play"),
                "Discleinfo", [&ui] { ui.Discleinfo(); }),
        SDL_SCANCODE_RETURN, "ENTER");

  UiImage* countdown =
      Image(canvas, "StartCountdown", RectDef::At({0.5f, 0.5f}, {260, 260}, {0, 60}),
            Color::Hex(0x14213d, 0.55f), nullptr, 130);
  countdown->raycastTarget = false;
  ShadowedLabel(countdown->gameObject(), "Text", RectDef::Stretch(), "READY", 64, kGold);
  countdown->gameObject()->AddComponent<TimedHide>()->seconds = 2;
  ui.startCountdownPanel = countdown->gameObject();
  ui.startCountdownPanel->SetActive(false);
}

// The star burst template: three bursts over the complete camera.
Prefab StarBurst() {
  return Prefab{"StarFx", [](GameObject& root) {
                  auto* fx = root.AddComponent<starFxController>();
                  fx->delay = 0.6f;
                  root.AddComponent<AudioSource>()->SetPlayOnAwake(false);
                  fx->StarSound = AudioSystem::Clip("star");
                  for (int i = 0; i < 3; ++i) {
                    GameObject* burst = root.world().CreateObject("Burst", &root.transform());
                    burst->transform().SetLocalPosition({float(i - 1) * 1.6f, 0, 0});
                    fx->starFX[size_t(i)] = burst;
                  }
                }};
}

void BuildResult(GameObject* canvas, UIController& ui) {
  GameObject* p = nullptr;
  ui.levelCompletePanel =
      Popup(canvas, "LevelCompletePanel", {640, 680}, &p, "LEVEL COMPLETE", Place::BesideBanner);
  for (int s = 0; s < 3; ++s) {
    float size = s == 1 ? 120.0f : 96.0f;
    RectDef at =
        RectDef::At({0.5f, 1}, {size, size}, {float(s - 1) * 130, s == 1 ? -96.0f : -112.0f});
    Image(p, "StarEmpty", at, kWhite, "star_empty");
    GameObject* star = Image(p, "Star", at, kWhite, "star")->gameObject();
    star->SetActive(false);
    ui.stars.push_back(star);
  }
  ui.newRecordObject = ShadowedBadge(p, "NewRecord", RectDef::At({0.5f, 1}, {400, 40}, {0, -232}),
                                     "NEW BEST TIME!", 30, kGold);
  ui.newRecordObject->SetActive(false);
  ui.finalTimeText = ValueRow(p, -270, "clock", "Time");
  ui.frontFlipText = ValueRow(p, -318, "arrow_right", "Front flips");
  ui.backFlipText = ValueRow(p, -366, "arrow_left", "Back flips");
  ui.coinsCollectedText = ValueRow(p, -414, "coin", "Coins");
  ui.scoreText = ValueRow(p, -462, "star", "Level reward");
  ui.TotalCoinsText = ValueRow(p, -510, "coin", "Total");
  UiImage* doubled =
      Image(p, "Doubled", RectDef::At({0.5f, 1}, {70, 38}, {-80, -514}), kGold, nullptr, 19);
  Label(doubled->gameObject(), "Text", RectDef::Stretch(),
        "\xc3\x97"
        "2",
        26, Color::Hex(0x14213d));
  ui.coinsDoubledObject = doubled->gameObject();
  ui.coinsDoubledObject->SetActive(false);
  ui.coins2xButton =
      Keyed(OnPress(PictureButton(p, "Coins2x", RectDef::At({0.5f, 0}, {150, 86}, {-225, 30}),
                                  "button_orange", "x2", 34, nullptr, "video"),
                    "ShowRewardedVideo_Coins2x", [&ui] { ui.ShowRewardedVideo_Coins2x(); }),
            SDL_SCANCODE_V, "V");
  Keyed(OnPress(PictureButton(p, "Levels", RectDef::At({0.5f, 0}, {170, 86}, {-45, 30}),
                              "button_blue", "LEVELS", 28, nullptr),
                "nextScene", [&ui] { ui.nextScene(); }),
        SDL_SCANCODE_L, "L");
  Keyed(OnPress(PictureButton(p, "Restart", RectDef::At({0.5f, 0}, {80, 86}, {95, 30}),
                              "button_grey", "", 28, nullptr, "restart"),
                "RestartButton", [&ui] { ui.RestartButton(); }),
        SDL_SCANCODE_R, "R");
  Keyed(OnPress(PictureButton(p, "Share", RectDef::At({1, 1}, {84, 84}, {-24, -120}), "button_blue",
                              "", 28, nullptr, "share"),
                "Share_screen_shot",
                [] {
                  if (ShareScreenShot::instance) ShareScreenShot::instance->Share_screen_shot();
                }),
        SDL_SCANCODE_S, "S");
  Keyed(OnPress(PictureButton(p, "Next", RectDef::At({0.5f, 0}, {160, 86}, {228, 30}),
                              "button_green", "NEXT", 34, nullptr),
                "LoadNextLevelButton", [&ui] { ui.LoadNextLevelButton(); }),
        SDL_SCANCODE_RETURN, "ENTER");
  // Catches presses until the stars have shown.
  ui.buttonsBlock =
      Image(p, "ButtonsBlock", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {}}, Color::Hex(0, 0))
          ->gameObject();
  ui.starFx = StarBurst();
  ui.audioSource = ui.gameObject()->AddComponent<AudioSource>();
  ui.audioSource->SetPlayOnAwake(false);
  ui.tickSound = AudioSystem::Clip("tick");

  GameObject* failed = nullptr;
  ui.failedStuntPanelOnComplete = Popup(canvas, "FailedStuntPanel", {640, 300}, &failed,
                                        "CHALLENGE FAILED", Place::BesideBanner);
  Label(failed, "Text", RectDef::At({0.5f, 0.5f}, {600, 80}, {0, -20}),
        "Not enough flips for this challenge.", 30, kWhite, TextAnchor::MiddleCenter, false);
}

// A panel in the HUD's look that leaves the rest of the screen usable; hidden at first.
GameObject* SidePanel(GameObject* parent, std::string name, const RectDef& def) {
  UiImage* rim = Image(parent, std::move(name), def, Color::Hex(0x4a6fa5), nullptr, 30);
  Image(rim->gameObject(), "Face", RectDef::Stretch(7), Color::Hex(0x1d2b44), nullptr, 24);
  rim->gameObject()->SetActive(false);
  return rim->gameObject();
}

// The timed reward: on the right of the result, where the big banner was (it hides them).
void BuildTimedReward(World& world, GameObject* canvas, UIController& ui) {
  auto* timer = world.CreateObject("RewardTimer")->AddComponent<RewardTimer>();
  GameObject* p = SidePanel(canvas, "RewardPopup", RectDef::At({1, 0.5f}, {520, 400}, {-24, 0}));
  timer->rewardPopup = p;
  ShadowedLabel(p, "Title", RectDef::At({0, 1}, {360, 56}, {34, -32}), "BONUS COINS!", 42, kGold,
                TextAnchor::MiddleLeft);
  UiImage* clock = Image(p, "Timer", RectDef::At({1, 1}, {76, 76}, {-26, -22}),
                         Color::Hex(0xe8453c), nullptr, 38);
  timer->timerText = Label(clock->gameObject(), "Text", RectDef::Stretch(), "5", 40);
  UiImage* badge =
      Image(p, "Multiplier", RectDef::At({0, 0.5f}, {130, 130}, {44, 30}), kGold, nullptr, 65);
  timer->coinsMultiplyerText =
      Label(badge->gameObject(), "Text", RectDef::Stretch(), "X2", 58, kInk);
  Image(p, "Coin", RectDef::At({0, 0.5f}, {60, 60}, {200, 30}), kWhite, "coin");
  timer->coinsText = Label(p, "Coins", RectDef::At({0, 0.5f}, {230, 100}, {272, 30}), "0\nCOINS",
                           40, kWhite, TextAnchor::MiddleLeft);
  Label(p, "Offer", RectDef::At({0.5f, 0}, {480, 30}, {0, 124}),
        "Watch a video to multiply this level's coins", 22, Color::Hex(0xc9d6ee),
        TextAnchor::MiddleCenter, false);
  Keyed(OnPress(PictureButton(p, "Watch", RectDef::At({0.5f, 0}, {260, 84}, {-75, 28}),
                              "button_green", "WATCH", 34, nullptr, "video"),
                "ShowReward", [timer] { timer->ShowReward(); }),
        SDL_SCANCODE_W, "W");
  Button* noThanks =
      Keyed(OnPress(PictureButton(p, "NoThanks", RectDef::At({0.5f, 0}, {140, 84}, {140, 28}),
                                  "button_grey", "NO", 30, nullptr),
                    "ClosePopup", [timer] { timer->ClosePopup(); }),
            SDL_SCANCODE_X, "X");
  // It opens as the result's buttons come free: a press meant for them doesn't dismiss it.
  p->AddComponent<DelayEnableButton>()->NotNowButton = noThanks;
  timer->standsInFor = ui.coins2xButton ? ui.coins2xButton->gameObject() : nullptr;
  timer->onPaid = [&ui](int from, int to) {
    ui.LerpScoreText(from, to, ui.TotalCoinsText, "", "", true);
  };

  GameObject* c = SidePanel(canvas, "CongratsPanel", RectDef::At({1, 0.5f}, {520, 280}, {-24, 0}));
  timer->congrtasPanel = c;
  ShadowedLabel(c, "Title", RectDef::At({0.5f, 1}, {460, 56}, {0, -44}), "CONGRATULATIONS!", 40,
                kGold);
  timer->congratsText = Label(c, "Text", RectDef::At({0.5f, 0.5f}, {460, 60}, {0, 10}), "", 32);
  Keyed(OnPress(PictureButton(c, "OK", RectDef::At({0.5f, 0}, {200, 80}, {0, 26}), "button_orange",
                              "OK", 34, nullptr),
                "CloseCongrats", [c] { c->SetActive(false); }),
        SDL_SCANCODE_RETURN, "ENTER");
}

// The share card, drawn for the one frame it is captured in, over everything, on a canvas of its
// own (made before the HUD's, which stays the last one).
ShareScreenShot* BuildShareCard(World& world, UIController& ui) {
  auto* share = world.CreateObject("ShareScreenShot")->AddComponent<ShareScreenShot>();
  share->linkShare = ui.storePage;
  GameObject* cardCanvas = CreateCanvas({.name = "ShareCardCanvas", .sortOrder = 50});
  UiImage* card = Image(cardCanvas, "SSPanel", RectDef::Stretch(), Color::Hex(0x151a3d));
  GameObject* o = card->gameObject();
  Image(o, "Frame", RectDef::At({0, 0.5f}, {620, 620}, {40, 0}), kGold, nullptr, 18);
  share->ssImage = Image(o, "Square", RectDef::At({0, 0.5f}, {600, 600}, {50, 0}), kWhite);
  auto column = [&](std::string name, float y, float height, std::string text, float size,
                    Color color) {
    return ShadowedLabel(o, std::move(name), RectDef::At({1, 0.5f}, {560, height}, {-30, y}),
                         std::move(text), size, color);
  };
  column("Game", 230, 90, "RIDGEFLIP", 80, kGold);
  column("BeatMe", 110, 110, "BEAT ME!", 96, Color::Hex(0xff7a2f));
  share->S_Level = column("Level", -10, 60, "LEVEL 1", 48, kWhite);
  share->S_CurrentTime = column("Time", -90, 70, "", 52, kGold);
  Label(o, "Link", RectDef::At({1, 0.5f}, {560, 40}, {-30, -250}), "Can you ride it faster?", 30,
        Color::Hex(0xc9d6ee), TextAnchor::MiddleCenter, false);
  o->SetActive(false);
  share->SSPanel = o;
  return share;
}

// Says where a share went.
void BuildShareNotice(GameObject* canvas, ShareScreenShot& share) {
  const Notice notice = NoticeStrip(canvas, "ShareNotice",
                                    RectDef::At({1, 0}, {580, 86}, {-24, 24}), kPill, 24, 8, 20);
  share.noticePanel = notice.panel;
  share.noticeText = notice.text;
}

void BuildTrialAndRating(GameObject* canvas, UIController& ui) {
  GameObject* p = nullptr;
  ui.freeTrialPopup = Popup(canvas, "FreeTrialPopup", {680, 360}, &p, "TRIAL OVER");
  Label(p, "Text", RectDef::At({0.5f, 0.5f}, {620, 80}, {0, 10}),
        "That was your free ride.\nUnlock it to ride again!", 28, kWhite, TextAnchor::MiddleCenter,
        false);
  Keyed(OnPress(PictureButton(p, "OK", RectDef::At({0.5f, 0}, {280, 92}, {0, 30}), "button_green",
                              "MENU", 36, nullptr, "home"),
                "TrialOver", [&ui] { ui.TrialOver(); }),
        SDL_SCANCODE_RETURN, "ENTER");

  ui.RateUsPanel = Popup(canvas, "RateUsPanel", {680, 360}, &p, "ENJOYING RIDGEFLIP?");
  for (int s = 0; s < 5; ++s) {
    Image(p, "Star", RectDef::At({0.5f, 0.5f}, {64, 64}, {float(s - 2) * 76, 20}), kWhite, "star");
  }
  Keyed(OnPress(PictureButton(p, "Rate", RectDef::At({0.5f, 0}, {240, 86}, {-135, 30}),
                              "button_green", "RATE", 34, nullptr),
                "AcceptToRate", [&ui] { ui.AcceptToRate(); }),
        SDL_SCANCODE_RETURN, "ENTER");
  Keyed(OnPress(PictureButton(p, "NotNow", RectDef::At({0.5f, 0}, {240, 86}, {135, 30}),
                              "button_grey", "NOT NOW", 30, nullptr),
                "DenyRating", [&ui] { ui.DenyRating(); }),
        SDL_SCANCODE_N, "N");
}

const std::vector<std::string> kHints = {
    "Lean back in the air to turn a back flip: 200 stunt points each.",
    "Land on both wheels to keep your speed.",
    "Crashed? Revive at the last checkpoint you passed.",
    "Watch the fuel gauge: grab the cans along the track.",
    "Coins buy new bikes and riders in the garage.",
};

void BuildLoading(GameObject* canvas, UIController& ui) {
  UiImage* panel = Image(canvas, "Loading", RectDef::Stretch(), Color::Hex(0x151a3d));
  GameObject* o = panel->gameObject();
  ShadowedLabel(o, "Logo", RectDef::At({0.5f, 1}, {900, 110}, {0, -90}), "RIDGEFLIP", 96, kGold);
  Image(o, "Bike", RectDef::At({0.5f, 0.5f}, {230, 146}, {0, 40}), kWhite, "motorbike");
  GameObject* spinner =
      CreateUiObject("Spinner", o, RectDef::At({0.5f, 0.5f}, {84, 84}, {0, -110}));
  spinner->AddComponent<RotateLoading>()->speed = -270;
  for (int i = 0; i < 10; ++i) {
    float a = float(i) * 2 * kPi / 10;
    Image(spinner, "Dot", RectDef::At({0.5f, 0.5f}, {14, 14}, {34 * std::cos(a), 34 * std::sin(a)}),
          kGold.WithAlpha(1.0f - 0.085f * float(i)), nullptr, 7);
  }
  ShadowedLabel(o, "Text", RectDef::At({0.5f, 0.5f}, {600, 50}, {0, -186}), "LOADING...", 38);
  HintTip(o, kHints);
  o->SetActive(false);
  ui.loading = o;
}

// The hint triggers of the two tutorial tracks, by distance from the start (the tracks are
// fixed: flat middle segments only). Shown by the HUD on their level.
std::vector<GameObject*> Triggers(World& world, std::string name,
                                  std::initializer_list<std::pair<float, TutorialType>> at) {
  std::vector<GameObject*> triggers;
  for (auto [x, type] : at) {
    GameObject* o = world.CreateObject(name);
    o->layer = LayerMask::NameToLayer("LevelTriggers");  // the rider's body passes through
    o->transform().SetPosition({x, 0, 0});
    auto* box = o->AddComponent<BoxCollider>();
    box->size = {2, 60};
    box->isTrigger = true;
    o->AddComponent<TutorialActive>()->GetTutorialType = type;
    o->SetActive(false);
    triggers.push_back(o);
  }
  return triggers;
}

}  // namespace

void BuildRaceHud(World& world, UIController& ui, GameManager& race) {
  PlaceKeptSingletons(world,
                      EconomyManager::instance ? EconomyManager::instance->Game_Eco : nullptr);
  ui.gameObject()->AddComponent<IngameTrials>()->TrialType = Trial::All;

  ShareScreenShot* share = BuildShareCard(world, ui);
  GameObject* canvas = CreateCanvas({.name = "HUDCanvas", .sortOrder = 5});
  ui.canvasScaler = canvas->GetComponent<CanvasScaler>();
  panelKeys = canvas->AddComponent<PanelKeys>();
  BuildInRacePanel(canvas, ui);
  BuildBriefing(canvas, ui);
  BuildFailurePanels(canvas, ui);
  GameObject* outOfFuel = BuildOutOfFuel(canvas, ui);
  BuildPause(canvas, ui);
  BuildResult(canvas, ui);
  BuildTimedReward(world, canvas, ui);
  BuildShareNotice(canvas, *share);
  BuildTrialAndRating(canvas, ui);
  BuildNoVideo(canvas, ui);
  BuildLoading(canvas, ui);
  panelKeys = nullptr;

  // The gamepad's way to the panels' buttons (the keyboard presses them by their keys). While
  // riding, the d-pad, A and B ride; the focus wakes once a panel or the exit prompt is up, and B
  // is the back key there, as Escape.
  FocusNavigator* focus = FocusLayer(world);
  focus->activeWhile = [] { return Input::Main().PanelHasFocus() || AppExitScript::PromptOpen(); };
  focus->onBack.AddListener([] {
    if (AppExitScript::instance) AppExitScript::instance->BackPressed();
  });

  auto* fuel = ui.fuelSlider->AddComponent<FuelSystem>();
  fuel->_fuelSlider = ui.fuelSlider->GetComponent<Slider>();
  fuel->PanelForRefillFuel = outOfFuel;

  race.Level1Triggers =
      Triggers(world, "Level1Trigger", {{70, TutorialType::brake}, {120, TutorialType::reverse}});
  race.Level2Triggers = Triggers(world, "Level2Trigger",
                                 {{30, TutorialType::leftTilt}, {90, TutorialType::rigtTile}});
}
