#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyMap.h"
#include "platform/input/Touch.h"

namespace engine {

/// What the player last drove with: a finger on the screen, the keyboard or a gamepad.
enum class InputDevice { Touch, Keyboard, Gamepad };

/// The player's input as the game reads it: named virtual buttons and axes pressed by
/// on-screen controls and by keys and gamepads (through the key map), direct key and gamepad
/// button queries, touches and swipes. Each frame the loop calls `BeginFrame`, then
/// `HandleEvent` for every SDL event polled; "down" and "up" mean "this frame".
///
/// A panel that waits for a choice takes the presses from the world behind it (see
/// `SetPanelFocus`): the world's queries then read every button, axis, key and gamepad button
/// as let go, and the panel reads its own keys with `PanelKeyDown` and `PanelButtonDown`.
class Input {
 public:
  /// Starts with `KeyMap::Default()`.
  Input();
  /// Closes the gamepads it opened.
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  /// The process's input, the one the loop feeds and the game reads.
  static Input& Main();

  /// Replaces the key map (what keys and gamepads press; on-screen presses stay).
  void SetKeyMap(KeyMap map);
  const KeyMap& GetKeyMap() const { return keyMap; }

  /// Forgets last frame's downs, ups, ended touches and swipes.
  void BeginFrame();
  /// Takes one SDL event: keys, gamepads (hot-plug too), fingers, the mouse, window focus and
  /// size.
  void HandleEvent(const SDL_Event& event);

  /// While `panelOpen` answers true, presses and holds no longer reach the world: `GetButton`,
  /// `GetButtonDown`, `GetAxis`, `GetKey`, `GetKeyDown` and `GetJoystickButton` read as let go
  /// (let-gos still read as they happen). An empty function gives the world its input back.
  void SetPanelFocus(std::function<bool()> panelOpen);
  /// True while a panel has the focus.
  bool PanelHasFocus() const;
  /// `GetKeyDown` and `GetButtonDown` whoever has the focus: what a panel reads.
  bool PanelKeyDown(SDL_Scancode key) const;
  bool PanelButtonDown(std::string_view name) const;
  /// `GetJoystickButton` whoever has the focus.
  bool PanelJoystickButton(int joystick, int button) const;

  /// The device that last pressed something: a finger (the mouse is not one), a key or a
  /// gamepad button or stick. The keyboard until anything else is used.
  InputDevice LastDevice() const { return lastDevice; }
  /// True in the frame any key, mouse button, finger or gamepad button went down.
  bool AnyPressDown() const { return anyPressDown; }

  /// True while any on-screen control, key or gamepad control holds the button.
  bool GetButton(std::string_view name) const;
  /// True in the frame the button became held.
  bool GetButtonDown(std::string_view name) const;
  /// True in the frame the button was let go.
  bool GetButtonUp(std::string_view name) const;
  /// An on-screen control presses the button.
  void SetButtonDown(std::string_view name);
  /// An on-screen control lets go of the button.
  void SetButtonUp(std::string_view name);

  /// -1..1: the stronger of the keys/gamepad and the on-screen value.
  float GetAxis(std::string_view name) const;
  /// An on-screen control sets the axis, -1..1 (0 lets go).
  void SetAxis(std::string_view name, float value);

  /// Key held (by position; Escape is also the device's back key).
  bool GetKey(SDL_Scancode key) const;
  /// Key went down this frame.
  bool GetKeyDown(SDL_Scancode key) const;
  /// Key went up this frame.
  bool GetKeyUp(SDL_Scancode key) const;

  /// Gamepads connected, in the order they came.
  int GamepadCount() const { return int(pads.size()); }
  /// Button `button` (SDL's numbering: 0 A, 1 B, 2 X, 3 Y, ...) of gamepad `joystick`
  /// (1 = the first connected) is held.
  bool GetJoystickButton(int joystick, int button) const;

  /// Fingers on the screen this frame, including those that lifted this frame.
  const std::vector<Touch>& Touches() const { return touches; }
  /// With multi-touch off only the first finger down counts.
  void SetMultiTouchEnabled(bool enabled) { multiTouch = enabled; }
  bool MultiTouchEnabled() const { return multiTouch; }
  /// Swipes that ended this frame.
  const std::vector<Swipe>& Swipes() const { return swipes; }
  /// How far a finger must travel to count as a swipe, in pixels.
  void SetMinSwipeDistance(float pixels) { minSwipeDistance = pixels; }
  float MinSwipeDistance() const { return minSwipeDistance; }
  /// Window size in pixels, to place fingers (kept up to date from window events).
  void SetScreenSize(int width, int height);

  /// Lets go of every key, gamepad control, touch and on-screen control.
  void ReleaseAll();

  /// A haptic pulse: rumbles every open gamepad at `strength` (0 to 1) for `seconds`; nothing
  /// without one.
  void Rumble(float strength, float seconds);

 private:
  struct Button {
    bool onScreen = false;
    bool bound = false;  // held by a key or gamepad control
    bool held = false;
    bool down = false;
    bool up = false;
  };
  struct Pad {
    SDL_JoystickID id = -1;
    SDL_GameController* controller = nullptr;  // null for pads known only from their events
    std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons{};
    std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};
  };

  Button& ButtonNamed(std::string_view name);
  void Refresh(Button& button);
  void RefreshBound();
  float SourceValue(const InputSource& source) const;
  float BoundAxis(const AxisBinding& axis) const;
  void SetKey(SDL_Scancode key, bool held);
  Pad& PadWithId(SDL_JoystickID id);
  void AddPad(int deviceIndex);
  void RemovePad(SDL_JoystickID id);
  void PointerDown(std::int64_t finger, float x, float y);
  void PointerMoved(std::int64_t finger, float x, float y);
  void PointerUp(std::int64_t finger, float x, float y, bool canceled);

  KeyMap keyMap;
  std::function<bool()> panelOpen;
  InputDevice lastDevice = InputDevice::Keyboard;
  bool anyPressDown = false;
  std::map<std::string, Button, std::less<>> buttons;
  std::map<std::string, float, std::less<>> screenAxes;
  std::array<std::uint8_t, SDL_NUM_SCANCODES> keys{};  // bit 0 held, 1 down, 2 up
  std::vector<Pad> pads;
  std::vector<Touch> touches;
  std::vector<Swipe> swipes;
  bool multiTouch = true;
  float minSwipeDistance = 60.0f;
  int screenWidth = 1280;
  int screenHeight = 720;
};

}  // namespace engine
