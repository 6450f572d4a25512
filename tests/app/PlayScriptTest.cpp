#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "app/PlayScript.h"

namespace {

// A line that reads as one step.
struct GoodCase {
  const char* name;
  const char* line;
  PlayStep want;
};

void PrintTo(const GoodCase& c, std::ostream* os) {
  *os << c.line;
}

PlayStep Step(double seconds, PlayVerb verb) {
  PlayStep s;
  s.line = 1;
  s.seconds = seconds;
  s.verb = verb;
  return s;
}

PlayStep Press(double seconds, const char* handler, std::optional<std::variant<int, bool>> arg) {
  PlayStep s = Step(seconds, PlayVerb::Press);
  s.handler = handler;
  s.arg = arg;
  return s;
}

PlayStep Key(double seconds, const char* name, int scancode, KeyMove move) {
  PlayStep s = Step(seconds, PlayVerb::Key);
  s.keyName = name;
  s.scancode = scancode;
  s.keyMove = move;
  return s;
}

PlayStep Click(double seconds, float x, float y) {
  PlayStep s = Step(seconds, PlayVerb::Click);
  s.x = x;
  s.y = y;
  return s;
}

PlayStep Shot(double seconds, const char* file) {
  PlayStep s = Step(seconds, PlayVerb::Shot);
  s.file = file;
  return s;
}

class PlayScriptGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(PlayScriptGood, ReadsTheStep) {
  PlayScriptResult r = ParsePlayScript(GetParam().line, "demo.play");
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.steps.size(), 1u);
  const PlayStep &got = r.steps[0], &want = GetParam().want;
  EXPECT_EQ(got.line, want.line);
  EXPECT_DOUBLE_EQ(got.seconds, want.seconds);
  EXPECT_EQ(got.verb, want.verb);
  EXPECT_EQ(got.handler, want.handler);
  EXPECT_EQ(got.arg, want.arg);
  EXPECT_EQ(got.keyName, want.keyName);
  EXPECT_EQ(got.scancode, want.scancode);
  EXPECT_EQ(got.keyMove, want.keyMove);
  EXPECT_FLOAT_EQ(got.x, want.x);
  EXPECT_FLOAT_EQ(got.y, want.y);
  EXPECT_EQ(got.file, want.file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayScriptGood,
    ::testing::Values(
        GoodCase{"press without argument", "6.5 press PlayButton",
                 Press(6.5, "PlayButton", std::nullopt)},
        GoodCase{"press with a number", "9 press SelectModeButton 0",
                 Press(9, "SelectModeButton", 0)},
        GoodCase{"press with a negative number", "9 press Scroll -2", Press(9, "Scroll", -2)},
        GoodCase{"press with true", "1 press Music true", Press(1, "Music", true)},
        GoodCase{"press with false", "1 press Music false", Press(1, "Music", false)},
        GoodCase{"key tap", "2 key Space tap", Key(2, "Space", SDL_SCANCODE_SPACE, KeyMove::Tap)},
        GoodCase{"key down", "2 key W down", Key(2, "W", SDL_SCANCODE_W, KeyMove::Down)},
        GoodCase{"key up", "2 key Escape up", Key(2, "Escape", SDL_SCANCODE_ESCAPE, KeyMove::Up)},
        GoodCase{"key name with a space", "0 key Right Shift down",
                 Key(0, "Right Shift", SDL_SCANCODE_RSHIFT, KeyMove::Down)},
        GoodCase{"click", "3 click 640 360.5", Click(3, 640, 360.5f)},
        GoodCase{"click at the corner", "3 click 0 0", Click(3, 0, 0)},
        GoodCase{"shot", "4 shot out/menu.png", Shot(4, "out/menu.png")},
        GoodCase{"texts", "5 texts", Step(5, PlayVerb::Texts)},
        GoodCase{"buttons", "5 buttons", Step(5, PlayVerb::Buttons)},
        GoodCase{"quit with spaces around", "  10\tquit  ", Step(10, PlayVerb::Quit)},
        GoodCase{"time zero", "0 quit", Step(0, PlayVerb::Quit)},
        GoodCase{"windows line end", "7 quit\r", Step(7, PlayVerb::Quit)}),
    [](const auto& info) { return CaseName(info.param.name); });

// A script that is refused, with the line and what is wrong named.
struct BadCase {
  const char* name;
  const char* text;
  const char* errorContains;
};

void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.text;
}

class PlayScriptBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(PlayScriptBad, NamesTheFileAndLine) {
  PlayScriptResult r = ParsePlayScript(GetParam().text, "demo.play");
  EXPECT_TRUE(r.steps.empty());
  EXPECT_NE(r.error.find(GetParam().errorContains), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayScriptBad,
    ::testing::Values(
        BadCase{"no time", "press PlayButton", "demo.play:1: a step starts with its time"},
        BadCase{"negative time", "-1 quit", "demo.play:1: a step starts with its time"},
        BadCase{"time not finite", "inf quit", "demo.play:1: a step starts with its time"},
        BadCase{"time with letters", "5s quit", "not '5s'"},
        BadCase{"time going back", "5 texts\n4 quit", "demo.play:2: the time goes back"},
        BadCase{"no verb", "5", "demo.play:1: a step needs a verb"},
        BadCase{"unknown verb", "1 jump", "demo.play:1: unknown verb 'jump'"},
        BadCase{"verb in capitals", "1 QUIT", "unknown verb 'QUIT'"},
        BadCase{"press without handler", "1 press", "press needs a handler name"},
        BadCase{"press with two arguments", "1 press A 1 2", "at most one argument"},
        BadCase{"press with a word argument", "1 press A yes", "not 'yes'"},
        BadCase{"press with a fraction", "1 press A 1.5", "not '1.5'"},
        BadCase{"key without move", "1 key Space", "key needs a key name and down"},
        BadCase{"key with a bad move", "1 key Space hold", "not 'hold'"},
        BadCase{"unknown key", "1 key Frob tap", "no key is named 'Frob'"},
        BadCase{"click with one number", "1 click 10", "click needs two numbers"},
        BadCase{"click with a word", "1 click 10 top", "click needs two numbers"},
        BadCase{"click right of the window", "1 click 1280 10", "1280x720"},
        BadCase{"click below the window", "1 click 10 720", "1280x720"},
        BadCase{"click left of the window", "1 click -1 10", "1280x720"},
        BadCase{"shot without file", "1 shot", "shot needs one file name"},
        BadCase{"texts with more", "1 texts all", "texts takes nothing more"},
        BadCase{"quit with more", "1 quit now", "quit takes nothing more"},
        BadCase{"bad line after comments", "# a demo\n\n  # indented\n2 fly", "demo.play:4:"}),
    [](const auto& info) { return CaseName(info.param.name); });

TEST(PlayScript, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
  PlayScriptResult r =
      ParsePlayScript("# menu tour\n\n6 press PlayButton\n  # next\n9 texts\n9 quit", "x.play");
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.steps.size(), 3u);
  EXPECT_EQ(r.steps[0].line, 3);
  EXPECT_EQ(r.steps[1].line, 5);
  EXPECT_EQ(r.steps[2].line, 6);
  // Steps at the same time run in the file's order.
  EXPECT_EQ(r.steps[1].verb, PlayVerb::Texts);
  EXPECT_EQ(r.steps[2].verb, PlayVerb::Quit);
}

TEST(PlayScript, AnUnreadableFileIsNamed) {
  PlayScriptResult r = LoadPlayScript("/nonexistent/demo.play");
  EXPECT_NE(r.error.find("cannot read the play script '/nonexistent/demo.play'"), std::string::npos)
      << r.error;
}

}  // namespace
