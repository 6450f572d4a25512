#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/input/Input.h"

namespace engine {
namespace {

SDL_Event Key(SDL_Scancode key, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event PadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = Uint8(button);
  return e;
}

SDL_Event PadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, float value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = Uint8(axis);
  e.caxis.value = Sint16(value * 32767.0f);
  return e;
}

SDL_Event PadRemoved(SDL_JoystickID pad) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = pad;
  return e;
}

// Finger positions are fractions of the window, as SDL reports them.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event Window(Uint8 event, int w = 0, int h = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.data1 = w;
  e.window.data2 = h;
  return e;
}

struct KeyCase {
  SDL_Scancode key;
  const char* button;
  const char* axis;  // null: the key moves no axis
  float axisValue;
};

TEST(Input, DefaultKeysPressTheRidersButtonsAndAxes) {
  const KeyCase cases[] = {
      {SDL_SCANCODE_UP, "Accelerate", "Vertical", 1},
      {SDL_SCANCODE_W, "Accelerate", "Vertical", 1},
      {SDL_SCANCODE_DOWN, "Brake", "Vertical", -1},
      {SDL_SCANCODE_S, "Brake", "Vertical", -1},
      {SDL_SCANCODE_LEFT, "Left", "Horizontal", -1},  // lean back
      {SDL_SCANCODE_A, "Left", "Horizontal", -1},
      {SDL_SCANCODE_RIGHT, "Right", "Horizontal", 1},  // lean forward
      {SDL_SCANCODE_D, "Right", "Horizontal", 1},
      {SDL_SCANCODE_Q, "Reverse", nullptr, 0},
      {SDL_SCANCODE_RSHIFT, "Reverse", nullptr, 0},
      {SDL_SCANCODE_SPACE, "Hop", nullptr, 0},
      {SDL_SCANCODE_E, "Eject", nullptr, 0},
      {SDL_SCANCODE_C, "ResetToCheckpoint", nullptr, 0},
      {SDL_SCANCODE_R, "ResetLevel", nullptr, 0},
      {SDL_SCANCODE_P, "Pause", nullptr, 0},
  };
  const char* all[] = {"Accelerate", "Brake", "Reverse", "Left",       "Right",
                       "Hop",        "Eject", "Pause",   "ResetLevel", "ResetToCheckpoint"};
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.key));
    Input input;
    input.HandleEvent(Key(c.key, true));
    for (const char* name : all)
      EXPECT_EQ(input.GetButton(name), std::string(name) == c.button) << name;
    EXPECT_TRUE(input.GetKey(c.key));
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"),
                    c.axis && std::string(c.axis) == "Horizontal" ? c.axisValue : 0);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"),
                    c.axis && std::string(c.axis) == "Vertical" ? c.axisValue : 0);
  }
}

TEST(Input, OpposingKeysCancelOnAnAxis) {
  Input input;
  input.HandleEvent(Key(SDL_SCANCODE_LEFT, true));
  input.HandleEvent(Key(SDL_SCANCODE_D, true));
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.0f);
  EXPECT_TRUE(input.GetButton("Left"));
  EXPECT_TRUE(input.GetButton("Right"));
}

struct PadCase {
  std::optional<SDL_GameControllerButton> button;
  std::optional<SDL_GameControllerAxis> axis;
  float axisValue;
  const char* pressed;  // null: no virtual button
  float horizontal, vertical;
};

TEST(Input, GamepadControlsPressTheSameButtonsAndAxes) {
  using B = SDL_GameControllerButton;
  using A = SDL_GameControllerAxis;
  const PadCase cases[] = {
      {B(SDL_CONTROLLER_BUTTON_X), {}, 0, "Accelerate", 0, 0},
      {B(SDL_CONTROLLER_BUTTON_B), {}, 0, "Brake", 0, 0},
      {B(SDL_CONTROLLER_BUTTON_Y), {}, 0, "Reverse", 0, 0},
      {B(SDL_CONTROLLER_BUTTON_A), {}, 0, "Hop", 0, 0},
      {B(SDL_CONTROLLER_BUTTON_START), {}, 0, "Pause", 0, 0},
      {B(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), {}, 0, "Eject", 0, 0},
      {B(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), {}, 0, "ResetToCheckpoint", 0, 0},
      {B(SDL_CONTROLLER_BUTTON_DPAD_LEFT), {}, 0, "Left", -1, 0},
      {B(SDL_CONTROLLER_BUTTON_DPAD_UP), {}, 0, "Accelerate", 0, 1},
      {{}, A(SDL_CONTROLLER_AXIS_LEFTX), -1.0f, "Left", -1, 0},
      {{}, A(SDL_CONTROLLER_AXIS_LEFTX), 0.7f, "Right", 0.625f, 0},  // past the dead zone, rescaled
      {{}, A(SDL_CONTROLLER_AXIS_LEFTX), 0.5f, nullptr, 0.375f, 0},  // not yet a press
      {{}, A(SDL_CONTROLLER_AXIS_LEFTX), 0.15f, nullptr, 0, 0},      // inside the dead zone
      {{}, A(SDL_CONTROLLER_AXIS_LEFTY), -1.0f, nullptr, 0, 1},      // stick up
      {{}, A(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 1.0f, "Accelerate", 0, 1},
      {{}, A(SDL_CONTROLLER_AXIS_TRIGGERLEFT), 1.0f, "Brake", 0, -1},
  };
  const char* all[] = {"Accelerate", "Brake", "Reverse",          "Left", "Right", "Hop",
                       "Eject",      "Pause", "ResetToCheckpoint"};
  for (const PadCase& c : cases) {
    Input input;
    if (c.button) {
      SCOPED_TRACE(SDL_GameControllerGetStringForButton(*c.button));
      input.HandleEvent(PadButton(7, *c.button, true));
    } else {
      input.HandleEvent(PadAxis(7, *c.axis, c.axisValue));
    }
    SCOPED_TRACE(testing::Message() << (c.axis ? SDL_GameControllerGetStringForAxis(*c.axis) : "")
                                    << " " << c.axisValue);
    for (const char* name : all) {
      EXPECT_EQ(input.GetButton(name), c.pressed && std::string(name) == c.pressed) << name;
    }
    EXPECT_NEAR(input.GetAxis("Horizontal"), c.horizontal, 1e-3);
    EXPECT_NEAR(input.GetAxis("Vertical"), c.vertical, 1e-3);
  }
}

TEST(Input, JoystickButtonsCountFromTheFirstConnectedPad) {
  Input input;
  input.HandleEvent(PadButton(40, SDL_CONTROLLER_BUTTON_B, true));
  input.HandleEvent(PadButton(41, SDL_CONTROLLER_BUTTON_X, true));
  EXPECT_EQ(input.GamepadCount(), 2);
  EXPECT_TRUE(input.GetJoystickButton(1, 1));  // the rider's brake
  EXPECT_FALSE(input.GetJoystickButton(1, 2));
  EXPECT_TRUE(input.GetJoystickButton(2, 2));
  EXPECT_FALSE(input.GetJoystickButton(3, 2));
  EXPECT_FALSE(input.GetJoystickButton(0, 1));
  // Unplugging the first lets go of what it held; the second becomes joystick 1.
  input.BeginFrame();
  input.HandleEvent(PadRemoved(40));
  EXPECT_EQ(input.GamepadCount(), 1);
  EXPECT_TRUE(input.GetButtonUp("Brake"));
  EXPECT_FALSE(input.GetButton("Brake"));
  EXPECT_TRUE(input.GetJoystickButton(1, 2));
  EXPECT_TRUE(input.GetButton("Accelerate"));
}

TEST(Input, EdgesLastOneFrame) {
  Input input;
  struct Step {
    std::optional<bool> press;  // key event this frame
    bool held, down, up;
  };
  const Step frames[] = {
      {true, true, true, false},
      {{}, true, false, false},
      {false, false, false, true},
      {{}, false, false, false},
  };
  for (const Step& f : frames) {
    input.BeginFrame();
    if (f.press) input.HandleEvent(Key(SDL_SCANCODE_SPACE, *f.press));
    EXPECT_EQ(input.GetButton("Hop"), f.held);
    EXPECT_EQ(input.GetButtonDown("Hop"), f.down);
    EXPECT_EQ(input.GetButtonUp("Hop"), f.up);
    EXPECT_EQ(input.GetKey(SDL_SCANCODE_SPACE), f.held);
    EXPECT_EQ(input.GetKeyDown(SDL_SCANCODE_SPACE), f.down);
    EXPECT_EQ(input.GetKeyUp(SDL_SCANCODE_SPACE), f.up);
  }
}

TEST(Input, ATapInsideOneFrameStillCounts) {
  Input input;
  input.BeginFrame();
  input.HandleEvent(Key(SDL_SCANCODE_R, true));
  input.HandleEvent(Key(SDL_SCANCODE_R, false));
  EXPECT_TRUE(input.GetKeyDown(SDL_SCANCODE_R));
  EXPECT_TRUE(input.GetButtonDown("ResetLevel"));
  EXPECT_TRUE(input.GetButtonUp("ResetLevel"));
  EXPECT_FALSE(input.GetButton("ResetLevel"));
}

TEST(Input, KeyRepeatIsNotANewPress) {
  Input input;
  input.HandleEvent(Key(SDL_SCANCODE_P, true));
  input.BeginFrame();
  input.HandleEvent(Key(SDL_SCANCODE_P, true, true));
  EXPECT_FALSE(input.GetButtonDown("Pause"));
  EXPECT_TRUE(input.GetButton("Pause"));
}

TEST(Input, OnScreenButtonsAndKeysHoldTogether) {
  Input input;
  input.BeginFrame();
  input.SetButtonDown("Accelerate");
  input.HandleEvent(Key(SDL_SCANCODE_UP, true));
  EXPECT_TRUE(input.GetButtonDown("Accelerate"));
  input.BeginFrame();
  input.HandleEvent(Key(SDL_SCANCODE_UP, false));
  EXPECT_TRUE(input.GetButton("Accelerate")) << "the on-screen press still holds it";
  EXPECT_FALSE(input.GetButtonUp("Accelerate"));
  input.SetButtonUp("Accelerate");
  EXPECT_TRUE(input.GetButtonUp("Accelerate"));
  EXPECT_FALSE(input.GetButton("Accelerate"));
  // Buttons no key map names work from the screen alone.
  input.SetButtonDown("Nitro");
  EXPECT_TRUE(input.GetButtonDown("Nitro"));
  EXPECT_FALSE(input.GetButton("Nobody"));
}

TEST(Input, OnScreenAxisAndKeysTakeTheStronger) {
  Input input;
  input.SetAxis("Horizontal", 0.4f);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.4f);
  input.HandleEvent(Key(SDL_SCANCODE_LEFT, true));
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -1.0f);
  input.HandleEvent(Key(SDL_SCANCODE_LEFT, false));
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.4f);
  input.SetAxis("Horizontal", 3.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);
  input.SetAxis("Horizontal", 0.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Unknown"), 0.0f);
}

TEST(Input, AnotherKeyMapTakesOverFromTheOld) {
  Input input;
  input.HandleEvent(Key(SDL_SCANCODE_SPACE, true));
  ASSERT_TRUE(input.GetButton("Hop"));
  input.SetKeyMap(*KeyMap::FromText("Hop=pad:y;Horizontal=J|L"));
  EXPECT_FALSE(input.GetButton("Hop"));
  input.HandleEvent(Key(SDL_SCANCODE_L, true));
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);
  input.HandleEvent(PadButton(3, SDL_CONTROLLER_BUTTON_Y, true));
  EXPECT_TRUE(input.GetButton("Hop"));
}

TEST(Input, LosingFocusLetsGoOfEverything) {
  Input input;
  input.HandleEvent(Key(SDL_SCANCODE_UP, true));
  input.SetButtonDown("Brake");
  input.HandleEvent(PadButton(1, SDL_CONTROLLER_BUTTON_A, true));
  input.HandleEvent(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  input.BeginFrame();
  input.HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  for (const char* name : {"Accelerate", "Brake", "Hop"}) {
    EXPECT_FALSE(input.GetButton(name)) << name;
    EXPECT_TRUE(input.GetButtonUp(name)) << name;
  }
  EXPECT_TRUE(input.GetKeyUp(SDL_SCANCODE_UP));
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Canceled);
  EXPECT_TRUE(input.Swipes().empty());
}

TEST(Input, ThePhonesBackKeyIsEscape) {
  Input input;
  input.HandleEvent(Key(SDL_SCANCODE_AC_BACK, true));
  EXPECT_TRUE(input.GetKeyDown(SDL_SCANCODE_ESCAPE));
}

TEST(Input, TouchesGoThroughTheirPhases) {
  Input input;
  input.HandleEvent(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 500));
  input.BeginFrame();
  input.HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.2f));
  input.HandleEvent(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.8f));
  ASSERT_EQ(input.Touches().size(), 2u);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(input.Touches()[0].x, 100.0f);
  EXPECT_FLOAT_EQ(input.Touches()[0].y, 100.0f);
  input.BeginFrame();
  input.HandleEvent(Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f));
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(input.Touches()[1].x, 800.0f);
  EXPECT_FLOAT_EQ(input.Touches()[1].startX, 900.0f);
  input.BeginFrame();
  input.HandleEvent(Finger(SDL_FINGERUP, 1, 0.1f, 0.2f));
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
  input.BeginFrame();
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].fingerId, 2);
}

TEST(Input, WithoutMultiTouchOnlyTheFirstFingerCounts) {
  Input input;
  input.SetMultiTouchEnabled(false);
  input.HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.2f));
  input.HandleEvent(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f));
  input.HandleEvent(Finger(SDL_FINGERMOTION, 2, 0.9f, 0.5f));
  input.HandleEvent(Finger(SDL_FINGERUP, 2, 0.9f, 0.5f));
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].fingerId, 1);
  EXPECT_TRUE(input.Swipes().empty());
}

TEST(Input, SwipesNeedTheMinimumDistanceAndReportTheirDirection) {
  struct Case {
    float dx, dy;  // pixels on a 1000 × 1000 window
    std::optional<SwipeDirection> expected;
  };
  const Case cases[] = {
      {100, 0, SwipeDirection::Right},
      {-100, 10, SwipeDirection::Left},
      {60, -30, SwipeDirection::Right},
      {59, 0, {}},
      {10, -80, SwipeDirection::Up},
      {0, 90, SwipeDirection::Down},
      {0, 0, {}},
      {-40, -40, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    Input input;
    input.SetScreenSize(1000, 1000);
    input.BeginFrame();
    input.HandleEvent(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
    input.BeginFrame();
    input.HandleEvent(Finger(SDL_FINGERMOTION, 9, 0.5f + c.dx / 2000, 0.5f + c.dy / 2000));
    EXPECT_TRUE(input.Swipes().empty()) << "reported only when the finger lifts";
    input.HandleEvent(Finger(SDL_FINGERUP, 9, 0.5f + c.dx / 1000, 0.5f + c.dy / 1000));
    if (!c.expected) {
      EXPECT_TRUE(input.Swipes().empty());
      continue;
    }
    ASSERT_EQ(input.Swipes().size(), 1u);
    EXPECT_EQ(input.Swipes()[0].direction, *c.expected);
    input.BeginFrame();
    EXPECT_TRUE(input.Swipes().empty());
  }
  EXPECT_EQ(SwipeDirectionName(SwipeDirection::Left), "Left");
  EXPECT_EQ(SwipeDirectionName(SwipeDirection::Right), "Right");
}

TEST(Input, TheMouseIsAFingerButNotTwiceForATouch) {
  Input input;
  input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 500, 300));
  input.HandleEvent(Mouse(SDL_MOUSEMOTION, 420, 305));
  input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 400, 310));
  ASSERT_EQ(input.Swipes().size(), 1u);
  EXPECT_EQ(input.Swipes()[0].direction, SwipeDirection::Left);
  EXPECT_EQ(input.Swipes()[0].fingerId, Touch::kMouseFinger);
  input.BeginFrame();
  input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 500, 300, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(input.Touches().empty());
}

struct DeviceCase {
  const char* name;
  bool fromTouch;  // a finger came down first; otherwise a key
  SDL_Event event;
  InputDevice after;  // the device last used then
};

void PrintTo(const DeviceCase& c, std::ostream* os) {
  *os << c.name;
}

const DeviceCase kDevices[] = {
    {"AKeyAfterATouch", true, Key(SDL_SCANCODE_UP, true), InputDevice::Keyboard},
    {"APadButton", true, PadButton(2, SDL_CONTROLLER_BUTTON_X, true), InputDevice::Gamepad},
    {"AStickPushed", true, PadAxis(2, SDL_CONTROLLER_AXIS_LEFTX, -0.6f), InputDevice::Gamepad},
    {"AStickResting", true, PadAxis(2, SDL_CONTROLLER_AXIS_LEFTX, 0.1f), InputDevice::Touch},
    {"AKeyLetGo", true, Key(SDL_SCANCODE_UP, false), InputDevice::Touch},
    {"AFingerAfterAKey", false, Finger(SDL_FINGERDOWN, 3, 0.2f, 0.2f), InputDevice::Touch},
    {"TheMouseAfterAKey", false, Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), InputDevice::Keyboard},
};

class LastDevice : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(LastDevice, FollowsWhatPressedLast) {
  Input input;
  EXPECT_EQ(input.LastDevice(), InputDevice::Keyboard) << "the keyboard until anything else";
  if (GetParam().fromTouch) {
    input.HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    ASSERT_EQ(input.LastDevice(), InputDevice::Touch);
  } else {
    input.HandleEvent(Key(SDL_SCANCODE_K, true));
  }
  input.HandleEvent(GetParam().event);
  EXPECT_EQ(input.LastDevice(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Events, LastDevice, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

// While a panel has the focus the world reads every control as let go; the panel still reads
// its keys, and the world gets its held keys back when the panel goes.
TEST(Input, APanelWithTheFocusKeepsPressesFromTheWorld) {
  Input input;
  bool panelUp = true;
  input.SetPanelFocus([&] { return panelUp; });
  input.HandleEvent(Key(SDL_SCANCODE_UP, true));
  input.HandleEvent(Key(SDL_SCANCODE_C, true));
  input.HandleEvent(PadButton(4, SDL_CONTROLLER_BUTTON_B, true));
  input.SetButtonDown("Hop");
  EXPECT_TRUE(input.PanelHasFocus());
  EXPECT_FALSE(input.GetButton("Accelerate"));
  EXPECT_FALSE(input.GetButtonDown("Accelerate"));
  EXPECT_FALSE(input.GetButton("Hop")) << "on-screen presses too";
  EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
  EXPECT_FALSE(input.GetKey(SDL_SCANCODE_C));
  EXPECT_FALSE(input.GetKeyDown(SDL_SCANCODE_C));
  EXPECT_FALSE(input.GetJoystickButton(1, SDL_CONTROLLER_BUTTON_B));
  EXPECT_TRUE(input.PanelKeyDown(SDL_SCANCODE_C)) << "the panel reads its keys";
  EXPECT_TRUE(input.PanelButtonDown("Accelerate"));

  panelUp = false;
  EXPECT_TRUE(input.GetButton("Accelerate")) << "a key still held rides again";
  EXPECT_GT(input.GetAxis("Vertical"), 0.0f);
  EXPECT_TRUE(input.GetJoystickButton(1, SDL_CONTROLLER_BUTTON_B));
  input.SetPanelFocus({});
  EXPECT_FALSE(input.PanelHasFocus());
}

}  // namespace
}  // namespace engine
