/*
 * Builds a canvas that shows the UI widgets at work: a panel fixed to the top right corner and a
 * popup in the middle of the screen. Three small helpers create texts, images and buttons, and the
 * rest wires them together through listeners that capture plain pointers to objects on the same
 * canvas. One audio source on the canvas plays every sound. The status text reports presses, and
 * the slider drives both the gauge and the master volume.
 */
#include "scenes/SandboxPanel.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Pictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "platform/ui/TweenToggle.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"

using namespace engine;

namespace {

constexpr Color kPanel = Color::Hex(0x1d2b3a, 0.82f);
constexpr Color kInk = Color::Hex(0xffffff);

Text* AddText(GameObject* parent, const std::string& name, const RectDef& rect, std::string text,
              float size, TextAnchor align = TextAnchor::MiddleLeft) {
  Text* t = CreateUiObject(name, parent, rect)->AddComponent<Text>();
  t->text = std::move(text);
  t->fontSize = size;
  t->alignment = align;
  t->color = kInk;
  return t;
}

// A null picture leaves the image without a texture, which is how the plain coloured panels and
// cards are made.
UiImage* AddImage(GameObject* parent, const std::string& name, const RectDef& rect,
                  const char* picture, Color color = {}) {
  UiImage* image = CreateUiObject(name, parent, rect)->AddComponent<UiImage>();
  image->texture = picture ? Pictures::Get(picture) : nullptr;
  image->color = color;
  return image;
}

// A button with a label that plays the button click, then does `action`.
Button* AddButton(GameObject* parent, const std::string& label, const RectDef& rect,
                  const char* picture, AudioSource* clicks, std::function<void()> action) {
  UiImage* face = AddImage(parent, label + " button", rect, picture);
  Button* button = face->gameObject()->AddComponent<Button>();
  AddText(face->gameObject(), "label", RectDef::Stretch(), label, 22, TextAnchor::MiddleCenter)
      ->bold = true;
  // The listener keeps its own copy of the action, but only a pointer to the audio source, which
  // must live as long as the button. The click sounds first; an empty action is skipped, so a
  // button may have a sound and nothing else.
  button->onClick.AddListener([clicks, action = std::move(action)] {
    clicks->PlayOneShot(AudioSystem::Clip("button"));
    if (action) action();
  });
  return button;
}

}  // namespace

void BuildSandboxPanel(World& world) {
  World::BuildScope scope(world);
  GameObject* canvas = CreateCanvas({.name = "Sandbox UI"});
  auto* clicks = canvas->AddComponent<AudioSource>();

  // Anchored to the canvas's top right corner, 20 units in from both edges. Most children hang
  // from the panel's top edge in turn, so their negative y offsets count downwards.
  UiImage* panel =
      AddImage(canvas, "Widgets", RectDef::At({1, 1}, {360, 600}, {-20, -20}), nullptr, kPanel);
  panel->cornerRadius = 18;
  GameObject* p = panel->gameObject();
  AddText(p, "Title", RectDef::At({0.5f, 1}, {320, 44}, {0, -12}), "Widgets", 30,
          TextAnchor::MiddleCenter)
      ->bold = true;

  // A held button: its text says whether it is held, as the race's throttle would.
  Text* status = AddText(p, "Status", RectDef::At({0.5f, 1}, {320, 30}, {0, -58}), "Press a button",
                         20, TextAnchor::MiddleCenter);
  // The action is empty because the text changes on press and release, through the two listeners
  // below, rather than on the click.
  Button* hold = AddButton(p, "Hold me", RectDef::At({0, 1}, {150, 56}, {20, -96}), "button_green",
                           clicks, {});
  hold->onDown.AddListener([status] { status->text = "Held..."; });
  hold->onUp.AddListener([status] { status->text = "Let go"; });
  // Two sounds play on a click: the button's own from the helper, then the coin.
  AddButton(p, "Coin", RectDef::At({1, 1}, {150, 56}, {-20, -96}), "button_orange", clicks,
            [clicks, status] {
              clicks->PlayOneShot(AudioSystem::Clip("coin"));
              status->text = "Coin!";
            });

  // A gauge whose radial fill follows the slider.
  UiImage* gauge = AddImage(p, "Gauge", RectDef::At({0, 1}, {84, 84}, {24, -170}), nullptr,
                            Color::Hex(0xffc23d));
  // Half of the 84 unit side, which rounds the square into a disc.
  gauge->cornerRadius = 42;
  gauge->fillMethod = FillMethod::Radial360;
  // Set by hand to the slider's starting value, because the listener that links the two is added
  // only after that value is set.
  gauge->fillAmount = 0.6f;
  AddImage(gauge->gameObject(), "Fuel", RectDef::Stretch(18), "fuel");

  GameObject* sliderObject =
      CreateUiObject("Volume", p, RectDef::At({1, 1}, {200, 28}, {-24, -198}));
  sliderObject->AddComponent<UiImage>()->color = Color::Hex(0x0f1720);
  GameObject* fill = CreateUiObject("Fill", sliderObject, RectDef::Stretch());
  fill->AddComponent<UiImage>()->color = Color::Hex(0x4cc26b);
  GameObject* knob = CreateUiObject("Handle", sliderObject, RectDef::At({0, 0.5f}, {28, 40}));
  knob->AddComponent<UiImage>()->color = kInk;
  auto* slider = sliderObject->AddComponent<Slider>();
  slider->fillRect = fill->GetComponent<RectTransform>();
  slider->handleRect = knob->GetComponent<RectTransform>();
  // Comes before the listener is added, so building the panel does not touch the master volume;
  // only later changes do.
  slider->SetValue(0.6f);
  // The master volume also covers the clicks and the coin, so the slider can be judged by pressing
  // any button.
  slider->onValueChanged.AddListener([gauge](float v) {
    gauge->fillAmount = v;
    AudioSystem::SetMasterVolume(v);
  });
  AddText(p, "Volume label", RectDef::At({1, 1}, {200, 24}, {-24, -168}), "Volume", 18);

  // A horizontal scroll view of garage cards.
  GameObject* viewport = CreateUiObject("Garage", p, RectDef::At({0.5f, 1}, {320, 120}, {0, -270}));
  viewport->AddComponent<UiImage>()->color = Color::Hex(0x0f1720, 0.6f);
  // Cuts the cards off at the viewport's edges; the row is far wider than the view.
  viewport->AddComponent<RectMask>();
  // Eight cards at 110 units each make the content 880 wide. In a viewport of 320 that leaves 560
  // to scroll. Change the 8 here together with the loop's count.
  GameObject* content =
      CreateUiObject("Cards", viewport, {{0, 0}, {0, 1}, {0, 0.5f}, {8 * 110, 0}, {}});
  // Cards are 100 wide with a gap of 10 before each. Card 0 starts at 10 and card 7 at 780, so the
  // last one ends at 880, exactly on the content's right edge.
  for (int i = 0; i < 8; ++i) {
    UiImage* card = AddImage(content, "Card " + std::to_string(i + 1),
                             {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {100, 104}, {10 + i * 110.0f, 0}},
                             nullptr, Color::Hex(i % 2 ? 0x3a6ea5 : 0x2f8f5b));
    card->cornerRadius = 10;
    AddImage(card->gameObject(), "Icon", RectDef::At({0.5f, 0.6f}, {84, 56}),
             i < 6 ? "motorbike" : "quad");
    AddText(card->gameObject(), "Name", RectDef::At({0.5f, 0}, {96, 24}, {0, 6}),
            "Bike " + std::to_string(i + 1), 16, TextAnchor::MiddleCenter);
  }
  auto* scroll = viewport->AddComponent<ScrollRect>();
  scroll->viewport = viewport->GetComponent<RectTransform>();
  scroll->content = content->GetComponent<RectTransform>();

  // A star that answers a press through an event trigger, and a portrait as a raw image.
  UiImage* star = AddImage(p, "Star", RectDef::At({0, 1}, {72, 72}, {30, -410}), "star");
  // The star is a bare image with no button, so it answers as soon as the pointer goes down and
  // has no click sound from the helper.
  star->gameObject()
      ->AddComponent<EventTrigger>()
      ->On(PointerEventType::Down)
      .AddListener([clicks, status] {
        clicks->PlayOneShot(AudioSystem::Clip("star"));
        status->text = "Star!";
      });
  RawImage* portrait = CreateUiObject("Portrait", p, RectDef::At({0.5f, 1}, {72, 72}, {0, -410}))
                           ->AddComponent<RawImage>();
  portrait->texture = Pictures::Get("gem");

  // A pulsing notice in a canvas group.
  GameObject* notice = CreateUiObject("Notice", p, RectDef::At({1, 1}, {120, 72}, {-24, -410}));
  auto* group = notice->AddComponent<CanvasGroup>();
  AddText(notice, "Text", RectDef::Stretch(), "NEW!", 28, TextAnchor::MiddleCenter)->bold = true;
  // Fades the whole group, text included, to 0.25 in 0.8 s and back again, without end.
  Tween::Alpha(*group, 0.25f, 0.8f).SetLoops(-1, LoopType::Yoyo);

  // An open/close popup with its toggle.
  UiImage* popup =
      AddImage(canvas, "Popup", RectDef::At({0.5f, 0.5f}, {420, 200}), nullptr, kPanel);
  popup->cornerRadius = 22;
  AddText(popup->gameObject(), "Text", RectDef::Stretch(20), "A panel that opens and closes", 24,
          TextAnchor::MiddleCenter);
  auto* toggle = popup->gameObject()->AddComponent<TweenToggle>();
  // Starts the popup closed. Its button sits on the widget panel, not on the popup, so it can
  // still be reached to open it again.
  toggle->Snap(false);
  AddButton(p, "Popup", RectDef::At({0.5f, 0}, {200, 56}, {0, 24}), "button_blue", clicks,
            [toggle] { toggle->Toggle(); });
}
