#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/input/KeyMap.h"

namespace engine {
namespace {

TEST(KeyMap, DefaultSurvivesTheSettingsStoreText) {
  const KeyMap map = KeyMap::Default();
  const std::string text = map.ToText();
  EXPECT_EQ(text.find('\n'), std::string::npos);
  auto back = KeyMap::FromText(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, map);
}

TEST(KeyMap, SourcesReadAndWriteByName) {
  struct Case {
    InputSource source;
    const char* text;
  };
  const Case cases[] = {
      {InputSource::Key(SDL_SCANCODE_W), "W"},
      {InputSource::Key(SDL_SCANCODE_RSHIFT), "Right Shift"},
      {InputSource::Key(SDL_SCANCODE_ESCAPE), "Escape"},
      {InputSource::Key(SDL_SCANCODE_COMMA), "#54"},   // "," would split the list
      {InputSource::Key(SDL_SCANCODE_EQUALS), "#46"},  // "=" would end the name
      {InputSource::Pad(SDL_CONTROLLER_BUTTON_X), "pad:x"},
      {InputSource::Pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT), "pad:dpleft"},
      {InputSource::PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -1), "pad:-leftx"},
      {InputSource::PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1), "pad:+righttrigger"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.source.ToText(), c.text);
    EXPECT_EQ(InputSource::FromText(c.text), c.source) << c.text;
  }
  EXPECT_EQ(InputSource::FromText("w"), InputSource::Key(SDL_SCANCODE_W));
}

TEST(KeyMap, CustomBindingsRoundTrip) {
  auto map = KeyMap::FromText(" Hop = Space , pad:y ; Tilt=Left|#54,pad:+rightx ; Idle= ");
  ASSERT_TRUE(map.has_value());
  ASSERT_EQ(map->buttons.size(), 2u);
  EXPECT_EQ(map->buttons[0].name, "Hop");
  EXPECT_EQ(map->buttons[0].sources.size(), 2u);
  EXPECT_TRUE(map->buttons[1].sources.empty());
  ASSERT_EQ(map->axes.size(), 1u);
  EXPECT_EQ(map->axes[0].positive[0], InputSource::Key(SDL_SCANCODE_COMMA));
  EXPECT_EQ(KeyMap::FromText(map->ToText()), map);
}

TEST(KeyMap, DamagedTextIsRefusedWhole) {
  Log::SetQuiet(true);
  const char* damaged[] = {"Accelerate",       "Accelerate=Nope",   "=W",
                           "Horizontal=A|B|C", "Jump=pad:zz",       "Jump=pad:+a",
                           "Jump=#0",          "Jump=#9999",        "Jump=#12x",
                           "Brake=S,,Down",    "Hop=Space;Pause=Pp"};
  for (const char* text : damaged) {
    Log::ClearRecorded();
    EXPECT_FALSE(KeyMap::FromText(text).has_value()) << text;
    EXPECT_EQ(Log::Recorded().size(), 1u) << text;
  }
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace engine
