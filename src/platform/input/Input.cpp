#include "platform/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr std::uint8_t kHeld = 1, kDown = 2, kUp = 4;
// Sticks rest a little off centre; below this they count as centred.
constexpr float kDeadZone = 0.2f;
// An analog control presses a button past half way.
constexpr float kPressThreshold = 0.5f;

float Clamp1(float v) {
  return std::clamp(std::isfinite(v) ? v : 0.0f, -1.0f, 1.0f);
}

bool Active(const Touch& t) {
  return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}

}  // namespace

Input::Input() {
  SetKeyMap(KeyMap::Default());
}

Input::~Input() {
  // After SDL_Quit the controllers are gone already.
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  for (Pad& pad : pads) {
    if (pad.controller) SDL_GameControllerClose(pad.controller);
  }
}

Input& Input::Main() {
  static Input input;
  return input;
}

void Input::SetKeyMap(KeyMap map) {
  keyMap = std::move(map);
  for (const ButtonBinding& binding : keyMap.buttons) ButtonNamed(binding.name);
  RefreshBound();
}

void Input::BeginFrame() {
  for (auto& [name, b] : buttons) b.down = b.up = false;
  for (std::uint8_t& k : keys) k &= kHeld;
  std::erase_if(touches, [](const Touch& t) { return !Active(t); });
  for (Touch& t : touches) t.phase = TouchPhase::Stationary;
  swipes.clear();
  anyPressDown = false;
}

void Input::HandleEvent(const SDL_Event& e) {
  if ((e.type == SDL_KEYDOWN && e.key.repeat == 0) || e.type == SDL_CONTROLLERBUTTONDOWN ||
      e.type == SDL_FINGERDOWN ||
      (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID)) {
    anyPressDown = true;
  }
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat == 0) SetKey(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
      if (e.type == SDL_KEYDOWN) lastDevice = InputDevice::Keyboard;
      break;
    case SDL_CONTROLLERDEVICEADDED:
      AddPad(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      RemovePad(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (e.cbutton.button < SDL_CONTROLLER_BUTTON_MAX) {
        PadWithId(e.cbutton.which).buttons[e.cbutton.button] = e.type == SDL_CONTROLLERBUTTONDOWN;
        RefreshBound();
        if (e.type == SDL_CONTROLLERBUTTONDOWN) lastDevice = InputDevice::Gamepad;
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis < SDL_CONTROLLER_AXIS_MAX) {
        const float value = Clamp1(e.caxis.value / 32767.0f);
        PadWithId(e.caxis.which).axes[e.caxis.axis] = value;
        RefreshBound();
        // A stick resting a little off centre drives nothing.
        if (std::abs(value) > kDeadZone) lastDevice = InputDevice::Gamepad;
      }
      break;
    case SDL_FINGERDOWN:
      lastDevice = InputDevice::Touch;
      PointerDown(e.tfinger.fingerId, e.tfinger.x * screenWidth, e.tfinger.y * screenHeight);
      break;
    case SDL_FINGERMOTION:
      PointerMoved(e.tfinger.fingerId, e.tfinger.x * screenWidth, e.tfinger.y * screenHeight);
      break;
    case SDL_FINGERUP:
      PointerUp(e.tfinger.fingerId, e.tfinger.x * screenWidth, e.tfinger.y * screenHeight, false);
      break;
    // The left mouse button is one more finger; mouse events SDL makes up from touches are
    // skipped, the fingers themselves already count.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        PointerDown(Touch::kMouseFinger, float(e.button.x), float(e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK)) {
        PointerMoved(Touch::kMouseFinger, float(e.motion.x), float(e.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        PointerUp(Touch::kMouseFinger, float(e.button.x), float(e.button.y), false);
      }
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SetScreenSize(e.window.data1, e.window.data2);
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        ReleaseAll();  // the key-up events go to another window: nothing may stay held
      }
      break;
    default:
      break;
  }
}

Input::Button& Input::ButtonNamed(std::string_view name) {
  auto it = buttons.find(name);
  if (it == buttons.end()) it = buttons.emplace(std::string(name), Button{}).first;
  return it->second;
}

void Input::Refresh(Button& b) {
  const bool held = b.onScreen || b.bound;
  if (held && !b.held) b.down = true;
  if (!held && b.held) b.up = true;
  b.held = held;
}

void Input::RefreshBound() {
  for (auto& [name, b] : buttons) b.bound = false;
  for (const ButtonBinding& binding : keyMap.buttons) {
    Button& b = ButtonNamed(binding.name);
    for (const InputSource& source : binding.sources) {
      if (SourceValue(source) >= kPressThreshold) b.bound = true;
    }
  }
  for (auto& [name, b] : buttons) Refresh(b);
}

float Input::SourceValue(const InputSource& source) const {
  switch (source.kind) {
    case InputSource::Kind::Key:
      return source.code > 0 && source.code < SDL_NUM_SCANCODES && (keys[source.code] & kHeld)
                 ? 1.0f
                 : 0.0f;
    case InputSource::Kind::PadButton:
      if (source.code < 0 || source.code >= SDL_CONTROLLER_BUTTON_MAX) return 0.0f;
      return std::any_of(pads.begin(), pads.end(),
                         [&](const Pad& p) { return p.buttons[std::size_t(source.code)]; })
                 ? 1.0f
                 : 0.0f;
    case InputSource::Kind::PadAxis: {
      if (source.code < 0 || source.code >= SDL_CONTROLLER_AXIS_MAX) return 0.0f;
      float value = 0.0f;
      for (const Pad& p : pads) {
        const float v = std::max(0.0f, p.axes[std::size_t(source.code)] * float(source.sign));
        if (v > kDeadZone) value = std::max(value, (v - kDeadZone) / (1.0f - kDeadZone));
      }
      return value;
    }
  }
  return 0.0f;
}

float Input::BoundAxis(const AxisBinding& axis) const {
  float negative = 0.0f, positive = 0.0f;
  for (const InputSource& s : axis.negative) negative = std::max(negative, SourceValue(s));
  for (const InputSource& s : axis.positive) positive = std::max(positive, SourceValue(s));
  return Clamp1(positive - negative);
}

void Input::SetPanelFocus(std::function<bool()> open) {
  panelOpen = std::move(open);
}

bool Input::PanelHasFocus() const {
  return panelOpen && panelOpen();
}

bool Input::PanelKeyDown(SDL_Scancode key) const {
  return key > 0 && key < SDL_NUM_SCANCODES && (keys[key] & kDown);
}

bool Input::PanelButtonDown(std::string_view name) const {
  auto it = buttons.find(name);
  return it != buttons.end() && it->second.down;
}

bool Input::GetButton(std::string_view name) const {
  if (PanelHasFocus()) return false;
  auto it = buttons.find(name);
  return it != buttons.end() && it->second.held;
}

bool Input::GetButtonDown(std::string_view name) const {
  return !PanelHasFocus() && PanelButtonDown(name);
}

bool Input::GetButtonUp(std::string_view name) const {
  auto it = buttons.find(name);
  return it != buttons.end() && it->second.up;
}

void Input::SetButtonDown(std::string_view name) {
  Button& b = ButtonNamed(name);
  b.onScreen = true;
  Refresh(b);
}

void Input::SetButtonUp(std::string_view name) {
  Button& b = ButtonNamed(name);
  b.onScreen = false;
  Refresh(b);
}

float Input::GetAxis(std::string_view name) const {
  if (PanelHasFocus()) return 0.0f;
  float value = 0.0f;
  for (const AxisBinding& axis : keyMap.axes) {
    if (axis.name == name) value = BoundAxis(axis);
  }
  auto it = screenAxes.find(name);
  if (it != screenAxes.end() && std::abs(it->second) > std::abs(value)) value = it->second;
  return value;
}

void Input::SetAxis(std::string_view name, float value) {
  auto it = screenAxes.find(name);
  if (it == screenAxes.end()) it = screenAxes.emplace(std::string(name), 0.0f).first;
  it->second = Clamp1(value);
}

bool Input::GetKey(SDL_Scancode key) const {
  if (PanelHasFocus()) return false;
  return key > 0 && key < SDL_NUM_SCANCODES && (keys[key] & kHeld);
}

bool Input::GetKeyDown(SDL_Scancode key) const {
  return !PanelHasFocus() && PanelKeyDown(key);
}

bool Input::GetKeyUp(SDL_Scancode key) const {
  return key > 0 && key < SDL_NUM_SCANCODES && (keys[key] & kUp);
}

void Input::SetKey(SDL_Scancode key, bool held) {
  if (key == SDL_SCANCODE_AC_BACK) key = SDL_SCANCODE_ESCAPE;  // a phone's back key
  if (key <= 0 || key >= SDL_NUM_SCANCODES) return;
  std::uint8_t& k = keys[key];
  if (held == bool(k & kHeld)) return;
  k = std::uint8_t(held ? (k | kHeld | kDown) : ((k & ~kHeld) | kUp));
  RefreshBound();
}

bool Input::GetJoystickButton(int joystick, int button) const {
  return !PanelHasFocus() && PanelJoystickButton(joystick, button);
}

bool Input::PanelJoystickButton(int joystick, int button) const {
  if (joystick < 1 || joystick > int(pads.size()) || button < 0 ||
      button >= SDL_CONTROLLER_BUTTON_MAX) {
    return false;
  }
  return pads[std::size_t(joystick - 1)].buttons[std::size_t(button)];
}

Input::Pad& Input::PadWithId(SDL_JoystickID id) {
  auto it = std::find_if(pads.begin(), pads.end(), [id](const Pad& p) { return p.id == id; });
  if (it != pads.end()) return *it;
  pads.push_back(Pad{id});
  return pads.back();
}

void Input::AddPad(int deviceIndex) {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Line(std::string("input: cannot open gamepad (") + SDL_GetError() + ")");
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  Pad& pad = PadWithId(id);
  if (pad.controller) {
    SDL_GameControllerClose(controller);  // announced twice; SDL counts opens
    return;
  }
  pad.controller = controller;
  const char* name = SDL_GameControllerName(controller);
  Log::Line(std::string("input: gamepad ") + (name ? name : "?") + " connected");
}

void Input::RemovePad(SDL_JoystickID id) {
  auto it = std::find_if(pads.begin(), pads.end(), [id](const Pad& p) { return p.id == id; });
  if (it == pads.end()) return;
  if (it->controller && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
    SDL_GameControllerClose(it->controller);
  }
  pads.erase(it);
  RefreshBound();
}

void Input::SetScreenSize(int width, int height) {
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}

void Input::PointerDown(std::int64_t finger, float x, float y) {
  const bool busy = std::any_of(touches.begin(), touches.end(), Active);
  if (!multiTouch && busy) return;
  touches.push_back({finger, x, y, x, y, TouchPhase::Began});
}

void Input::PointerMoved(std::int64_t finger, float x, float y) {
  for (Touch& t : touches) {
    if (t.fingerId != finger || !Active(t)) continue;
    t.x = x;
    t.y = y;
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    return;
  }
}

void Input::PointerUp(std::int64_t finger, float x, float y, bool canceled) {
  for (Touch& t : touches) {
    if (t.fingerId != finger || !Active(t)) continue;
    t.x = x;
    t.y = y;
    t.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    const float dx = t.x - t.startX, dy = t.y - t.startY;
    if (!canceled && std::max(std::abs(dx), std::abs(dy)) >= minSwipeDistance) {
      SwipeDirection d = std::abs(dx) >= std::abs(dy)
                             ? (dx > 0 ? SwipeDirection::Right : SwipeDirection::Left)
                             : (dy > 0 ? SwipeDirection::Down : SwipeDirection::Up);
      swipes.push_back({d, finger, dx, dy});
    }
    return;
  }
}

void Input::ReleaseAll() {
  for (int k = 0; k < SDL_NUM_SCANCODES; ++k) {
    if (keys[k] & kHeld) keys[k] = std::uint8_t((keys[k] & ~kHeld) | kUp);
  }
  for (Pad& p : pads) {
    p.buttons.fill(false);
    p.axes.fill(0.0f);
  }
  for (Touch& t : touches) {
    if (Active(t)) t.phase = TouchPhase::Canceled;
  }
  for (auto& [name, b] : buttons) b.onScreen = false;
  for (auto& [name, value] : screenAxes) value = 0.0f;
  RefreshBound();
}

void Input::Rumble(float strength, float seconds) {
  const auto level = Uint16(std::clamp(strength, 0.0f, 1.0f) * 0xffff);
  const auto ms = Uint32(std::max(seconds, 0.0f) * 1000);
  for (const Pad& pad : pads) {
    if (pad.controller) SDL_GameControllerRumble(pad.controller, level, level, ms);
  }
}

}  // namespace engine
