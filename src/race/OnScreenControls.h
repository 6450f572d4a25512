#pragma once

#include "platform/input/Input.h"

/// What the settings store's "OnScreenControls" asks of the race's on-screen riding controls.
enum class OnScreenControls { Auto, On, Off };

/// Reads "OnScreenControls": "auto", "on" or "off". Any other value is logged and read as "auto".
OnScreenControls ReadOnScreenControlsSetting();

/// Whether the on-screen riding controls show: always with `On`, never with `Off`, and with
/// `Auto` while a finger is what the player last rode with (the keyboard and gamepads get a
/// strip of key hints instead).
bool OnScreenControlsShown(OnScreenControls setting, engine::InputDevice last);
