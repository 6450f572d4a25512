#pragma once

#include <functional>
#include <string>

#include "scenes/WidgetBuilders.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The menu screens' own pieces, on top of the shared widgets: titles, picture buttons, popups,
// the fade cover. Every menu screen builder draws with these.
namespace menulook {

// Seconds of game time a piece of good news (a purchase, a full energy gauge) stays up before it
// goes by itself.
inline constexpr float kNoticeSeconds = 2.5f;

// A label with a dark drop shadow, for text over pictures and the sky.
engine::Text* ShadowedLabel(engine::GameObject* parent, std::string name,
                            const engine::RectDef& def, std::string text, float size,
                            engine::Color color = widgets::kWhite, float drop = 3);

// A big outlined title: eight dark copies around the face, then the face.
engine::Text* OutlinedTitle(engine::GameObject* parent, std::string name,
                            const engine::RectDef& def, std::string text, float size,
                            engine::Color face, engine::Color outline, float width);

// A raised picture button ("button_green", ...) with a label; the face's lit band is at the
// top, so the label sits a little high.
engine::Button* PictureButton(engine::GameObject* parent, std::string name,
                              const engine::RectDef& def, const char* picture, std::string label,
                              float fontSize, std::function<void()> onClick, float labelShift = 0);

// Vertical bands from `top` to `bottom`, filling the parent.
void Gradient(engine::GameObject* parent, engine::Color top, engine::Color bottom, int bands);

// A ring of dots that turns: the loading spinner.
engine::GameObject* Spinner(engine::GameObject* parent, const engine::RectDef& def,
                            engine::Color color);

// A full-screen black cover that fades in and out; starts covering the screen.
engine::GameObject* FadeCover(engine::GameObject* parent, std::string name);

// A dimmed screen with a centred panel; returns the dim layer, which shows and hides it.
engine::GameObject* Popup(engine::GameObject* parent, std::string name, engine::Vec2 size,
                          engine::GameObject** panelOut);

// A message popup with a title, a line of text and one button that closes it (or runs
// `onClose`); hidden. Returns the dim layer; `textOut` receives the line's text.
engine::GameObject* MessagePopup(engine::GameObject* parent, std::string name, std::string title,
                                 std::string text, const char* buttonLabel,
                                 std::string closeHandler, std::function<void()> onClose = {},
                                 engine::Text** textOut = nullptr);

// A screen's title on a ribbon along the top.
void TitleBanner(engine::GameObject* panel, const char* picture, std::string text);

// The round back button at the top left, its press named after `handler`.
engine::Button* BackButton(engine::GameObject* panel, std::string handler,
                           std::function<void()> onClick);

// A full-screen screen object, hidden.
engine::GameObject* HiddenScreen(engine::GameObject* mainmenu, std::string name);

}  // namespace menulook
