#include "scenes/WidgetBuilders.h"

#include "menu/AutoType.h"
#include "menu/hintLoading.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Pictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

using namespace engine;

namespace widgets {

const Texture* Picture(const char* name) {
  return Pictures::Current() ? Pictures::Get(name) : nullptr;
}

UiImage* Image(GameObject* parent, std::string name, const RectDef& def, Color color,
               const char* picture, float cornerRadius) {
  auto* image = CreateUiObject(std::move(name), parent, def)->AddComponent<UiImage>();
  image->color = color;
  image->texture = picture ? Picture(picture) : nullptr;
  image->cornerRadius = cornerRadius;
  image->preserveAspect = picture != nullptr;
  return image;
}

UiImage* Stretched(GameObject* parent, std::string name, const RectDef& def, const char* picture,
                   Color tint) {
  UiImage* image = Image(parent, std::move(name), def, tint, picture);
  image->preserveAspect = false;
  return image;
}

Text* Label(GameObject* parent, std::string name, const RectDef& def, std::string text, float size,
            Color color, TextAnchor alignment, bool bold) {
  auto* label = CreateUiObject(std::move(name), parent, def)->AddComponent<Text>();
  label->text = std::move(text);
  label->fontSize = size;
  label->color = color;
  label->alignment = alignment;
  label->bold = bold;
  return label;
}

Button* AddButton(GameObject* object, UiImage* target, std::function<void()> onClick) {
  auto* button = object->AddComponent<Button>();
  button->targetGraphic = target;
  if (onClick) button->onClick.AddListener(std::move(onClick));
  return button;
}

Button* OnPress(Button* button, std::string handler, std::function<void()> onClick) {
  button->handler = std::move(handler);
  button->handlerArg.reset();
  if (onClick) button->onClick.AddListener(std::move(onClick));
  return button;
}

Button* OnPress(Button* button, std::string handler, std::variant<int, bool> arg,
                std::function<void()> onClick) {
  OnPress(button, std::move(handler), std::move(onClick));
  button->handlerArg = arg;
  return button;
}

Button* IconButton(GameObject* parent, std::string name, const RectDef& def, Color face,
                   const char* icon, std::function<void()> onClick) {
  RectDef shadowDef = def;
  shadowDef.position = def.position + Vec2{0, -6};
  Image(parent, name + " Shadow", shadowDef, face.Scaled(0.6f), nullptr, def.size.x / 2);
  UiImage* disc = Image(parent, std::move(name), def, face, nullptr, def.size.x / 2);
  Image(disc->gameObject(), "Icon", RectDef::Stretch(def.size.x * 0.22f), kWhite, icon);
  return AddButton(disc->gameObject(), disc, std::move(onClick));
}

Notice NoticeStrip(GameObject* parent, std::string name, const RectDef& def, Color color,
                   float cornerRadius, float textInset, float textSize) {
  UiImage* strip = Image(parent, std::move(name), def, color, nullptr, cornerRadius);
  strip->raycastTarget = false;
  Text* text = Label(strip->gameObject(), "Text", RectDef::Stretch(textInset), "", textSize, kWhite,
                     TextAnchor::MiddleCenter, false);
  strip->gameObject()->SetActive(false);
  return {strip->gameObject(), text};
}

hintLoading* HintTip(GameObject* panel, const std::vector<std::string>& hints) {
  UiImage* tip = Image(panel, "Tip", RectDef::At({0.5f, 0}, {1100, 76}, {0, 40}),
                       Color::Hex(0x05070d, 0.45f), nullptr, 38);
  Label(tip->gameObject(), "Tag", RectDef::At({0, 0.5f}, {110, 50}, {24, 0}), "TIP", 30, kGold,
        TextAnchor::MiddleLeft);
  Text* hintText =
      Label(tip->gameObject(), "Hint", RectDef::At({0, 0.5f}, {940, 50}, {110, 0}),
            hints.empty() ? "" : hints.front(), 28, kWhite, TextAnchor::MiddleLeft, false);
  // Each hint types itself out, in real time, so also on a paused race's loading panel.
  hintText->gameObject()->AddComponent<AutoType>()->story = hintText->text;
  GameObject* hintObject = CreateUiObject("Hints", panel, RectDef::Stretch());
  auto* rotation = hintObject->AddComponent<hintLoading>();
  rotation->hints = hints;
  rotation->hint_text = hintText->gameObject();
  hintObject->SetActive(false);
  return rotation;
}

FocusNavigator* FocusLayer(World& world) {
  GameObject* layer = world.CreateObject("Focus");
  layer->AddComponent<Canvas>()->sortOrder = 20;
  auto* navigator = layer->AddComponent<FocusNavigator>();
  GameObject* ring = CreateUiObject("Focus Ring", layer, RectDef::At({0, 0}, {100, 100}));
  const RectDef edges[4] = {{{0, 1}, {1, 1}, {0.5f, 1}, {0, 6}, {}},
                            {{0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {}},
                            {{0, 0}, {0, 1}, {0, 0.5f}, {6, 0}, {}},
                            {{1, 0}, {1, 1}, {1, 0.5f}, {6, 0}, {}}};
  for (const RectDef& edge : edges) {
    RectDef outer = edge;
    outer.size = {edge.size.x == 0 ? 0.0f : 10.0f, edge.size.y == 0 ? 0.0f : 10.0f};
    Image(ring, "Edge Shadow", outer, kShadow)->raycastTarget = false;
    Image(ring, "Edge", edge, kGold)->raycastTarget = false;
  }
  ring->SetActive(false);
  navigator->marker = ring->GetComponent<RectTransform>();
  return navigator;
}

}  // namespace widgets
