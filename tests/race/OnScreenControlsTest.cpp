#include "race/OnScreenControls.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/SaveFixture.h"
#include "data/SettingsKeys.h"
#include "platform/core/Log.h"

using engine::InputDevice;

namespace {

struct Shown {
  const char* name;
  OnScreenControls setting;
  InputDevice last;
  bool shown;
};

void PrintTo(const Shown& c, std::ostream* os) {
  *os << c.name;
}

const Shown kShown[] = {
    {"AutoTouch", OnScreenControls::Auto, InputDevice::Touch, true},
    {"AutoKeyboard", OnScreenControls::Auto, InputDevice::Keyboard, false},
    {"AutoGamepad", OnScreenControls::Auto, InputDevice::Gamepad, false},
    {"OnKeyboard", OnScreenControls::On, InputDevice::Keyboard, true},
    {"OffTouch", OnScreenControls::Off, InputDevice::Touch, false},
};

class OnScreenControlsShownFor : public ::testing::TestWithParam<Shown> {};

TEST_P(OnScreenControlsShownFor, TheSettingAndTheDevice) {
  EXPECT_EQ(OnScreenControlsShown(GetParam().setting, GetParam().last), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, OnScreenControlsShownFor, ::testing::ValuesIn(kShown),
                         [](const auto& info) { return std::string(info.param.name); });

class OnScreenControlsSetting : public SaveFixture {};

TEST_F(OnScreenControlsSetting, ReadsItsThreeWordsAndLogsAnyOther) {
  EXPECT_EQ(ReadOnScreenControlsSetting(), OnScreenControls::Auto) << "absent";
  engine::Settings::Set(SettingsKeys::OnScreenControls, "on");
  EXPECT_EQ(ReadOnScreenControlsSetting(), OnScreenControls::On);
  engine::Settings::Set(SettingsKeys::OnScreenControls, "off");
  EXPECT_EQ(ReadOnScreenControlsSetting(), OnScreenControls::Off);
  EXPECT_TRUE(engine::Log::Recorded().empty());
  engine::Settings::Set(SettingsKeys::OnScreenControls, "always");
  EXPECT_EQ(ReadOnScreenControlsSetting(), OnScreenControls::Auto);
  ASSERT_EQ(engine::Log::Recorded().size(), 1u);
  EXPECT_NE(engine::Log::Recorded()[0].find("\"always\""), std::string::npos);
}

}  // namespace
