/*
 * Holds the default controls and converts a key map to one line of text and back. Entries are
 * split by ';', a name from its value by '=', an axis's two sides by '|' and sources by ','.
 * Writing and reading must agree on these marks: InputSource::ToText falls back to a number for a
 * key name that would clash with them, and InputSource::FromText accepts both forms. Reading is
 * all or nothing, so one bad entry rejects the whole map.
 */
#include "platform/input/KeyMap.h"

#include <SDL_keyboard.h>

#include <charconv>

#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kPad = "pad:";

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Gives one part more than there are separators, empty ones included: "a,,b" yields "a", "" and
// "b", and empty text yields one empty part. The parts are views into the caller's text and must
// not outlive it.
std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto at = s.find(separator);
    parts.push_back(s.substr(0, at));
    if (at == std::string_view::npos) return parts;
    s.remove_prefix(at + 1);
  }
}

std::string Join(const std::vector<InputSource>& sources) {
  std::string text;
  for (const InputSource& source : sources) {
    if (!text.empty()) text += ',';
    text += source.ToText();
  }
  return text;
}

// Blank text is a valid empty list, but an empty piece between commas fails. On failure `out` may
// already hold the sources read before the bad one.
bool ReadSources(std::string_view text, std::vector<InputSource>& out) {
  if (Trim(text).empty()) return true;
  for (std::string_view part : Split(text, ',')) {
    auto source = InputSource::FromText(Trim(part));
    if (!source) return false;
    out.push_back(*source);
  }
  return true;
}

}  // namespace

std::string InputSource::ToText() const {
  switch (kind) {
    case Kind::PadButton: {
      const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(code));
      return std::string(kPad) + (name ? name : "?");
    }
    case Kind::PadAxis: {
      const char* name = SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(code));
      return std::string(kPad) + (sign < 0 ? "-" : "+") + (name ? name : "?");
    }
    case Kind::Key:
      break;
  }
  const std::string_view name = SDL_GetScancodeName(SDL_Scancode(code));
  // A name is used only if it would read back as itself: no separator or '#', no gamepad prefix,
  // no outer spaces. The comma key, scancode 54, is named "," and so becomes "#54". Keys without a
  // name are numbered too.
  if (name.empty() || name.find_first_of(",;=|#") != std::string_view::npos ||
      name.starts_with(kPad) || name != Trim(name)) {
    std::string numbered = "#";
    numbered += std::to_string(code);
    return numbered;
  }
  return std::string(name);
}

std::optional<InputSource> InputSource::FromText(std::string_view text) {
  if (text.starts_with('#')) {
    int code = 0;
    auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), code);
    // The number must fill the rest of the text, so "#54x" is refused, as is 0, the unknown
    // scancode.
    if (error != std::errc() || end != text.data() + text.size() || code <= 0 ||
        code >= SDL_NUM_SCANCODES) {
      return std::nullopt;
    }
    return Key(SDL_Scancode(code));
  }
  if (text.starts_with(kPad)) {
    text.remove_prefix(kPad.size());
    // The sign tells an axis half from a button: "pad:-leftx" is the left stick pushed left,
    // "pad:x" the X button.
    if (text.starts_with('+') || text.starts_with('-')) {
      const int sign = text.front() == '-' ? -1 : 1;
      // Copied into a string because SDL needs a terminating null, which a view need not have.
      const auto axis = SDL_GameControllerGetAxisFromString(std::string(text.substr(1)).c_str());
      if (axis == SDL_CONTROLLER_AXIS_INVALID) return std::nullopt;
      return PadAxis(axis, sign);
    }
    const auto button = SDL_GameControllerGetButtonFromString(std::string(text).c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
    return Pad(button);
  }
  if (text.empty()) return std::nullopt;
  const SDL_Scancode key = SDL_GetScancodeFromName(std::string(text).c_str());
  if (key == SDL_SCANCODE_UNKNOWN) return std::nullopt;
  return Key(key);
}

// The same source arrays feed the buttons and the axes, so a change to one of them reaches both.
// The left stick's vertical halves are used only by the "Vertical" axis and press no button.
KeyMap KeyMap::Default() {
  using S = InputSource;
  // Up/W drive, Down/S brake: the "Vertical" axis. Left/A lean back (nose up) and Right/D lean
  // forward: the "Left" and "Right" buttons and the "Horizontal" axis agree.
  const S up[] = {S::Key(SDL_SCANCODE_UP), S::Key(SDL_SCANCODE_W),
                  S::Pad(SDL_CONTROLLER_BUTTON_DPAD_UP)};
  const S down[] = {S::Key(SDL_SCANCODE_DOWN), S::Key(SDL_SCANCODE_S),
                    S::Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN)};
  const S left[] = {S::Key(SDL_SCANCODE_LEFT), S::Key(SDL_SCANCODE_A),
                    S::Pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                    S::PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -1)};
  const S right[] = {S::Key(SDL_SCANCODE_RIGHT), S::Key(SDL_SCANCODE_D),
                     S::Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
                     S::PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 1)};
  const S throttle = S::PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
  const S brakeTrigger = S::PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1);
  // SDL's stick y grows downward.
  const S stickUp = S::PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -1);
  const S stickDown = S::PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 1);

  // Joins the groups into one list, keeping their order; `of` copies an array into a vector so
  // that it can be one of the groups.
  auto list = [](std::initializer_list<std::vector<S>> groups) {
    std::vector<S> all;
    for (const auto& g : groups) all.insert(all.end(), g.begin(), g.end());
    return all;
  };
  auto of = [](const auto& array) { return std::vector<S>(std::begin(array), std::end(array)); };

  KeyMap map;
  map.buttons = {
      // Gamepad buttons 2 (X) and 1 (B) are the ones the rider also reads directly.
      {"Accelerate", list({of(up), {S::Pad(SDL_CONTROLLER_BUTTON_X), throttle}})},
      {"Brake", list({of(down), {S::Pad(SDL_CONTROLLER_BUTTON_B), brakeTrigger}})},
      {"Reverse",
       {S::Key(SDL_SCANCODE_Q), S::Key(SDL_SCANCODE_RSHIFT), S::Pad(SDL_CONTROLLER_BUTTON_Y)}},
      {"Left", of(left)},
      {"Right", of(right)},
      {"Hop", {S::Key(SDL_SCANCODE_SPACE), S::Pad(SDL_CONTROLLER_BUTTON_A)}},
      {"Eject", {S::Key(SDL_SCANCODE_E), S::Pad(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)}},
      {"ResetToCheckpoint", {S::Key(SDL_SCANCODE_C), S::Pad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)}},
      {"ResetLevel", {S::Key(SDL_SCANCODE_R)}},
      {"Pause", {S::Key(SDL_SCANCODE_P), S::Pad(SDL_CONTROLLER_BUTTON_START)}},
  };
  // Each axis lists its negative side first. The left trigger fully pulled gives "Vertical" -1,
  // and both triggers together cancel to 0.
  map.axes = {
      {"Horizontal", of(left), of(right)},
      {"Vertical", list({of(down), {stickDown, brakeTrigger}}),
       list({of(up), {stickUp, throttle}})},
  };
  return map;
}

std::string KeyMap::ToText() const {
  std::string text;
  auto entry = [&](const std::string& name, const std::string& value) {
    if (!text.empty()) text += ';';
    text += name + '=' + value;
  };
  for (const ButtonBinding& b : buttons) entry(b.name, Join(b.sources));
  // The '|' is written even when both sides are empty, as it is the only thing that tells an axis
  // from a button when read back.
  for (const AxisBinding& a : axes) entry(a.name, Join(a.negative) + '|' + Join(a.positive));
  return text;
}

// Empty entries are skipped, so a trailing ';' does no harm and empty text gives an empty map
// rather than nothing.
std::optional<KeyMap> KeyMap::FromText(std::string_view text) {
  KeyMap map;
  for (std::string_view raw : Split(text, ';')) {
    const std::string_view entry = Trim(raw);
    if (entry.empty()) continue;
    const auto equals = entry.find('=');
    // Without '=' this takes the whole entry as the name, and the check below then rejects it.
    const std::string_view name = Trim(entry.substr(0, equals));
    bool ok = equals != std::string_view::npos && !name.empty();
    if (ok) {
      const std::string_view value = entry.substr(equals + 1);
      const auto bar = value.find('|');
      if (bar == std::string_view::npos) {
        ButtonBinding b{std::string(name), {}};
        ok = ReadSources(value, b.sources);
        map.buttons.push_back(std::move(b));
      } else {
        AxisBinding a{std::string(name), {}, {}};
        // The second side is read only if the first succeeded; a partly filled binding is dropped
        // with the map on return.
        ok = ReadSources(value.substr(0, bar), a.negative) &&
             ReadSources(value.substr(bar + 1), a.positive);
        map.axes.push_back(std::move(a));
      }
    }
    if (!ok) {
      Log::Line("input: unreadable key binding \"" + std::string(entry) + "\"");
      return std::nullopt;
    }
  }
  return map;
}

}  // namespace engine
