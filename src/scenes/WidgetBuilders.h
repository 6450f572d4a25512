#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace engine {
class Button;
class FocusNavigator;
class Texture;
class UiImage;
class World;
}  // namespace engine
class hintLoading;

// The menu's and the race HUD's shared look: colours and the small widget builders both build
// their screens from.
namespace widgets {

inline constexpr engine::Color kWhite = engine::Color::Hex(0xffffff);
inline constexpr engine::Color kInk = engine::Color::Hex(0x14213d);
inline constexpr engine::Color kShadow = engine::Color::Hex(0x0b1020, 0.55f);
inline constexpr engine::Color kGold = engine::Color::Hex(0xffc93c);

// A picture of the current registry, or none (tests run without a display).
const engine::Texture* Picture(const char* name);

engine::UiImage* Image(engine::GameObject* parent, std::string name, const engine::RectDef& def,
                       engine::Color color, const char* picture = nullptr, float cornerRadius = 0);

// A picture stretched to its rectangle (button faces, banners).
engine::UiImage* Stretched(engine::GameObject* parent, std::string name, const engine::RectDef& def,
                           const char* picture, engine::Color tint = kWhite);

engine::Text* Label(engine::GameObject* parent, std::string name, const engine::RectDef& def,
                    std::string text, float size, engine::Color color = kWhite,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    bool bold = true);

// Makes `object` a button shown by `target`; `onClick` may be empty.
engine::Button* AddButton(engine::GameObject* object, engine::UiImage* target,
                          std::function<void()> onClick);

// Wires a press of `button` to `onClick`, naming it after the handler it calls ("PlayButton")
// and the argument it passes, if any: scripts find the button by them (`--play`'s press).
engine::Button* OnPress(engine::Button* button, std::string handler, std::function<void()> onClick);
engine::Button* OnPress(engine::Button* button, std::string handler, std::variant<int, bool> arg,
                        std::function<void()> onClick);

// A round icon button (back, close) with its shadow below it.
engine::Button* IconButton(engine::GameObject* parent, std::string name, const engine::RectDef& def,
                           engine::Color face, const char* icon, std::function<void()> onClick);

// A hidden strip of one line that says where a file went (a share, a screenshot); the pointer
// passes through it. Showing it is its owner's.
struct Notice {
  engine::GameObject* panel;
  engine::Text* text;
};
Notice NoticeStrip(engine::GameObject* parent, std::string name, const engine::RectDef& def,
                   engine::Color color, float cornerRadius, float textInset, float textSize);

// The keyboard and gamepad focus: a canvas drawn over the screens' canvases and the exit prompt
// (sort order 20), its navigator and the gold frame it draws around the focused button.
engine::FocusNavigator* FocusLayer(engine::World& world);

// A loading screen's tip strip along the bottom of `panel`, showing `hints` in turn once the
// returned component's (hidden) object is shown.
hintLoading* HintTip(engine::GameObject* panel, const std::vector<std::string>& hints);

}  // namespace widgets
