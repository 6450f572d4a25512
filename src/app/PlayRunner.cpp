#include "app/PlayRunner.h"

#include <SDL2/SDL_events.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/GameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/render/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

using namespace engine;

namespace {

// Scripted presses hold a pointer of their own, never the mouse's or a finger's.
constexpr int64_t kScriptPointer = -77;

// Screen pixels to the script's window and back.
Vec2 ScriptScale() {
  Vec2 screen = Canvas::ScreenSize();
  return {kScriptWidth / screen.x, kScriptHeight / screen.y};
}

// An element counts as shown when it is drawn at all: not faded out, not clipped away.
bool Visible(const UiNode& node) {
  if (node.alpha <= 0.001f) return false;
  Rect bounds = node.placement.ScreenBounds();
  if (bounds.w <= 0 || bounds.h <= 0) return false;
  if (!node.clip) return true;
  const Rect& c = *node.clip;
  return bounds.x < c.x + c.w && c.x < bounds.x + bounds.w && bounds.y < c.y + c.h &&
         c.y < bounds.y + bounds.h;
}

// The object's names from its root down: "Canvas/MMPanel/Play/Play Button/Label".
std::string PathOf(const GameObject& object) {
  std::string path = object.name;
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
    path = t->gameObject().name + "/" + path;
  }
  return path;
}

nlohmann::json ArgJson(const Button& button) {
  if (!button.handlerArg) return nullptr;
  if (const bool* b = std::get_if<bool>(&*button.handlerArg)) return *b;
  return std::get<int>(*button.handlerArg);
}

std::string Describe(const Button& button) {
  std::string text = button.handler.empty() ? "(unnamed)" : button.handler;
  if (button.handlerArg) text += " " + ArgJson(button).dump();
  return text;
}

template <class F>
void ForEachShownNode(const World& world, F&& visit) {
  for (Canvas* canvas : Canvas::InDrawOrder(world)) {
    for (const UiNode& node : CollectUi(*canvas, Canvas::ScreenSize())) {
      if (Visible(node)) visit(node);
    }
  }
}

}  // namespace

std::vector<ShownButton> ShownButtons(const World& world) {
  std::vector<ShownButton> shown;
  Vec2 scale = ScriptScale();
  ForEachShownNode(world, [&](const UiNode& node) {
    auto* button = node.object->GetComponent<Button>();
    if (!button || !button->enabled()) return;
    Rect b = node.placement.ScreenBounds();
    shown.push_back({button,
                     {b.x * scale.x, b.y * scale.y, b.w * scale.x, b.h * scale.y},
                     node.interactable && button->IsInteractable()});
  });
  return shown;
}

void PressButton(const ShownButton& shown) {
  Vec2 scale = ScriptScale();
  Vec2 centre{(shown.bounds.x + shown.bounds.w / 2) / scale.x,
              (shown.bounds.y + shown.bounds.h / 2) / scale.y};
  PointerEvent event{kScriptPointer, centre, centre, {}};
  // The button may tear itself down on any of these (a scene load, a closed panel).
  Handle<Button> button = shown.button;
  button->OnPointer(PointerEventType::Down, event);
  if (button) button->OnPointer(PointerEventType::Up, event);
  if (button) button->OnPointer(PointerEventType::Click, event);
}

PlayRunner::PlayRunner(std::vector<PlayStep> steps, std::string fileName, GameLoop& loop)
    : steps_(std::move(steps)), fileName_(std::move(fileName)), loop_(loop) {
  // Before the frame's updates, as the player's own input comes.
  loop.world().AddFrameHook(FramePhase::PollInput, [this] { Frame(); });
}

void PlayRunner::Frame() {
  for (int scancode : tappedKeys_) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.scancode = SDL_Scancode(scancode);
    Input::Main().HandleEvent(e);
  }
  tappedKeys_.clear();
  while (!ended_ && next_ < steps_.size() &&
         steps_[next_].seconds <= Time::unscaledTime() + kTimeEpsilon) {
    Run(steps_[next_++]);
  }
}

void PlayRunner::Fail(const PlayStep& step, const std::string& why) {
  std::fprintf(stderr, "ridgeflip: %s:%d: %s\n", fileName_.c_str(), step.line, why.c_str());
  ended_ = true;
  status_ = kPlayStepFailed;
}

void PlayRunner::Press(const PlayStep& step) {
  std::vector<ShownButton> shown = ShownButtons(loop_.world());
  const ShownButton* match = nullptr;
  for (const ShownButton& s : shown) {
    if (s.button->handler == step.handler && s.button->handlerArg == step.arg) match = &s;
  }
  std::string wanted = step.handler;
  if (step.arg) {
    wanted += " " + (std::holds_alternative<bool>(*step.arg)
                         ? std::string(std::get<bool>(*step.arg) ? "true" : "false")
                         : std::to_string(std::get<int>(*step.arg)));
  }
  if (match && match->interactable) {
    PressButton(*match);
    return;
  }
  std::string visible;
  for (const ShownButton& s : shown) {
    visible += (visible.empty() ? "" : ", ") + Describe(*s.button) +
               (s.interactable ? "" : " (not interactable)");
  }
  if (visible.empty()) visible = "none";
  Fail(step, match ? "the button " + wanted + " is not interactable (visible: " + visible + ")"
                   : "no visible button presses " + wanted + " (visible: " + visible + ")");
}

void PlayRunner::Run(const PlayStep& step) {
  // Game time to the millisecond: the frame's time carries the clock's rounding.
  const double t = std::round(Time::unscaledTime() * 1000) / 1000;
  switch (step.verb) {
    case PlayVerb::Press:
      Press(step);
      break;
    case PlayVerb::Key: {
      SDL_Event e{};
      e.type = step.keyMove == KeyMove::Up ? SDL_KEYUP : SDL_KEYDOWN;
      e.key.keysym.scancode = SDL_Scancode(step.scancode);
      Input::Main().HandleEvent(e);
      if (step.keyMove == KeyMove::Tap) tappedKeys_.push_back(step.scancode);
      break;
    }
    case PlayVerb::Click: {
      Vec2 scale = ScriptScale();
      Vec2 at{step.x / scale.x, step.y / scale.y};
      loop_.ui().PointerDown(kScriptPointer, at);
      loop_.ui().PointerUp(kScriptPointer, at);
      break;
    }
    case PlayVerb::Shot:
      loop_.display().RequestCapture([this, file = step.file, line = step.line](Image image) {
        std::string why;
        if (!image.SavePng(file, &why)) {
          std::fprintf(stderr, "ridgeflip: %s:%d: cannot write the shot: %s\n", fileName_.c_str(),
                       line, why.c_str());
          status_ = 1;
        }
      });
      break;
    case PlayVerb::Texts:
      ForEachShownNode(loop_.world(), [&](const UiNode& node) {
        auto* text = node.object->GetComponent<Text>();
        if (!text || !text->enabled() || text->text.empty() || text->color.a <= 0) return;
        nlohmann::ordered_json line = {
            {"t", t}, {"object", PathOf(*node.object)}, {"text", text->text}};
        std::printf(
            "%s\n",
            line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
      });
      std::fflush(stdout);
      break;
    case PlayVerb::Buttons:
      for (const ShownButton& s : ShownButtons(loop_.world())) {
        nlohmann::ordered_json line = {{"t", t},
                                       {"handler", s.button->handler},
                                       {"arg", ArgJson(*s.button)},
                                       {"interactable", s.interactable},
                                       {"x", s.bounds.x},
                                       {"y", s.bounds.y},
                                       {"w", s.bounds.w},
                                       {"h", s.bounds.h}};
        std::printf(
            "%s\n",
            line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
      }
      std::fflush(stdout);
      break;
    case PlayVerb::Quit:
      ended_ = true;
      break;
  }
}
