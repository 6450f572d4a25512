#include "scenes/MenuLook.h"

#include <cmath>

#include "menu/PlayUIAnim.h"
#include "menu/RotateLoading.h"
#include "platform/core/GameObject.h"
#include "platform/services/BannerKeepOut.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenToggle.h"
#include "platform/ui/UiImage.h"

using namespace engine;
using namespace widgets;

namespace menulook {

Text* ShadowedLabel(GameObject* parent, std::string name, const RectDef& def, std::string text,
                    float size, Color color, float drop) {
  RectDef shadowDef = def;
  shadowDef.position = def.position + Vec2{drop * 0.6f, -drop};
  Label(parent, name + " Shadow", shadowDef, text, size, kShadow);
  return Label(parent, std::move(name), def, std::move(text), size, color);
}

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

Button* PictureButton(GameObject* parent, std::string name, const RectDef& def, const char* picture,
                      std::string label, float fontSize, std::function<void()> onClick,
                      float labelShift) {
  UiImage* face = Stretched(parent, std::move(name), def, picture);
  ShadowedLabel(face->gameObject(), "Label",
                {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {labelShift, 4}}, std::move(label), fontSize,
                kWhite, 2);
  return AddButton(face->gameObject(), face, std::move(onClick));
}

void Gradient(GameObject* parent, Color top, Color bottom, int bands) {
  for (int i = 0; i < bands; ++i) {
    float y0 = float(i) / float(bands), y1 = float(i + 1) / float(bands);
    RectDef band{{0, 1 - y1}, {1, 1 - y0}, {0.5f, 0.5f}, {0, 1}, {}};
    widgets::Image(parent, "Band", band,
                   Color::Lerp(top, bottom, (float(i) + 0.5f) / float(bands)));
  }
}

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
    widgets::Image(spinner, "Dot", at, color.WithAlpha(1.0f - 0.85f * float(i) / float(dots)),
                   nullptr, dot / 2);
  }
  return spinner;
}

GameObject* FadeCover(GameObject* parent, std::string name) {
  UiImage* cover =
      widgets::Image(parent, std::move(name), RectDef::Stretch(), Color::Hex(0x05070d));
  auto* toggle = cover->gameObject()->AddComponent<TweenToggle>();
  toggle->scale = false;
  toggle->fade = true;
  toggle->duration = 0.35f;
  toggle->openEase = Ease::OutQuad;
  toggle->closeEase = Ease::InOutQuad;
  cover->gameObject()->AddComponent<PlayUIAnim>();
  return cover->gameObject();
}

GameObject* Popup(GameObject* parent, std::string name, Vec2 size, GameObject** panelOut) {
  UiImage* dim =
      widgets::Image(parent, std::move(name), RectDef::Stretch(), Color::Hex(0x05070d, 0.6f));
  UiImage* rim = widgets::Image(dim->gameObject(), "Panel", RectDef::At({0.5f, 0.5f}, size),
                                Color::Hex(0x4a6fa5), nullptr, 34);
  widgets::Image(rim->gameObject(), "Face", RectDef::Stretch(8), Color::Hex(0x1d2b44), nullptr, 28);
  widgets::Image(rim->gameObject(), "Shine", {{0, 1}, {1, 1}, {0.5f, 1}, {-40, 70}, {0, -16}},
                 Color::Hex(0xffffff, 0.06f), nullptr, 22);
  *panelOut = rim->gameObject();
  return dim->gameObject();
}

GameObject* MessagePopup(GameObject* parent, std::string name, std::string title, std::string text,
                         const char* buttonLabel, std::string closeHandler,
                         std::function<void()> onClose, Text** textOut) {
  GameObject* p = nullptr;
  GameObject* popup = Popup(parent, name, {900, 340}, &p);
  ShadowedLabel(p, "Title", RectDef::At({0.5f, 1}, {840, 60}, {0, -56}), std::move(title), 46,
                kGold);
  Text* line = Label(p, "Text", RectDef::At({0.5f, 0.5f}, {840, 90}, {0, 6}), std::move(text), 28,
                     kWhite, TextAnchor::MiddleCenter, false);
  if (textOut) *textOut = line;
  if (!onClose) onClose = [popup] { popup->SetActive(false); };
  OnPress(PictureButton(p, name + " OK", RectDef::At({0.5f, 0}, {240, 92}, {0, 30}),
                        "button_orange", buttonLabel, 38, nullptr),
          std::move(closeHandler), std::move(onClose));
  popup->SetActive(false);
  return popup;
}

void TitleBanner(GameObject* panel, const char* picture, std::string text) {
  // Beside the back button, clear of the status bar along the right of the top edge.
  UiImage* banner = Stretched(panel, "Title", RectDef::At({0, 1}, {500, 110}, {150, -20}), picture,
                              Picture(picture) ? kWhite : Color::Hex(0xe8412c));
  ShadowedLabel(banner->gameObject(), "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-110, -36}, {0, 8}},
                std::move(text), 42);
  // An ad banner along the top keeps clear of the screen's name.
  banner->gameObject()->AddComponent<BannerKeepOut>();
}

Button* BackButton(GameObject* panel, std::string handler, std::function<void()> onClick) {
  return OnPress(IconButton(panel, "Back", RectDef::At({0, 1}, {96, 96}, {30, -30}),
                            Color::Hex(0xe8412c), "arrow_left", nullptr),
                 std::move(handler), std::move(onClick));
}

GameObject* HiddenScreen(GameObject* mainmenu, std::string name) {
  GameObject* panel = CreateUiObject(std::move(name), mainmenu, RectDef::Stretch());
  panel->SetActive(false);
  return panel;
}

}  // namespace menulook
