#include "race/OnScreenControls.h"

#include <string>

#include "data/SettingsKeys.h"
#include "platform/core/Log.h"
#include "platform/device/Settings.h"

OnScreenControls ReadOnScreenControlsSetting() {
  const std::string value = engine::Settings::Get(SettingsKeys::OnScreenControls);
  if (value == "on") return OnScreenControls::On;
  if (value == "off") return OnScreenControls::Off;
  if (value != "auto") {
    engine::Log::Line("Settings: \"OnScreenControls\" is \"" + value +
                      "\", not auto, on or off; using auto");
  }
  return OnScreenControls::Auto;
}

bool OnScreenControlsShown(OnScreenControls setting, engine::InputDevice last) {
  switch (setting) {
    case OnScreenControls::On:
      return true;
    case OnScreenControls::Off:
      return false;
    case OnScreenControls::Auto:
      break;
  }
  return last == engine::InputDevice::Touch;
}
