#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One thing that can drive a virtual button or axis: a key (by position, so the layout does
/// not matter), a gamepad button, or one half of a gamepad axis.
struct InputSource {
  enum class Kind { Key, PadButton, PadAxis };
  Kind kind = Kind::Key;
  /// SDL_Scancode, SDL_GameControllerButton or SDL_GameControllerAxis, by `kind`.
  int code = 0;
  /// For an axis: +1 the positive half, -1 the negative half.
  int sign = 1;

  static InputSource Key(SDL_Scancode key) { return {Kind::Key, key, 1}; }
  static InputSource Pad(SDL_GameControllerButton button) { return {Kind::PadButton, button, 1}; }
  static InputSource PadAxis(SDL_GameControllerAxis axis, int sign) {
    return {Kind::PadAxis, axis, sign < 0 ? -1 : 1};
  }

  /// "W", "Right Shift", "pad:x", "pad:-leftx"; "#N" for a key whose name would not read back.
  std::string ToText() const;
  /// The inverse of `ToText`; nothing for an unknown name.
  static std::optional<InputSource> FromText(std::string_view text);
  bool operator==(const InputSource&) const = default;
};

/// A virtual button and what presses it.
struct ButtonBinding {
  std::string name;
  std::vector<InputSource> sources;
  bool operator==(const ButtonBinding&) const = default;
};

/// A virtual axis (-1..1) and what pushes it each way.
struct AxisBinding {
  std::string name;
  std::vector<InputSource> negative;
  std::vector<InputSource> positive;
  bool operator==(const AxisBinding&) const = default;
};

/// Which keys and gamepad controls press which virtual buttons and push which axes. A value:
/// the settings store keeps it as `ToText()`.
struct KeyMap {
  std::vector<ButtonBinding> buttons;
  std::vector<AxisBinding> axes;

  /// The desktop and gamepad controls listed in docs/controls.md.
  static KeyMap Default();
  /// One line: "Accelerate=Up,W,pad:x;...;Horizontal=Left,A|Right,D;...".
  std::string ToText() const;
  /// Reads `ToText` back; nothing (and a log line) when any entry is damaged.
  static std::optional<KeyMap> FromText(std::string_view text);
  bool operator==(const KeyMap&) const = default;
};

}  // namespace engine
