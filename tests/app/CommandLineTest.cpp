#include <gtest/gtest.h>

#include "CaseNames.h"
#include "app/CommandLine.h"

namespace {

struct BadCase {
  std::vector<std::string> args;
  const char* errorContains;
};

// The command line as typed, empty values quoted.
std::string Typed(const BadCase& c) {
  std::string typed;
  for (const std::string& arg : c.args)
    typed += (typed.empty() ? "" : " ") + (arg.empty() ? "''" : arg);
  return typed;
}

void PrintTo(const BadCase& c, std::ostream* os) {
  *os << Typed(c);
}

class CommandLineBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineBad, EndsWithAClearMessage) {
  CommandLineResult r = ParseCommandLine(GetParam().args);
  EXPECT_NE(r.error.find(GetParam().errorContains), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineBad,
    ::testing::Values(
        BadCase{{"--frobnicate"}, "unknown option '--frobnicate'"},
        BadCase{{"--seed"}, "--seed needs a value"}, BadCase{{"--seed", "-3"}, "whole number"},
        BadCase{{"--seed", "12x"}, "not '12x'"}, BadCase{{"--seed", "99999999999"}, "4294967295"},
        BadCase{{"--at", "nan", "--screenshot", "a.png"}, "--at needs a number"},
        BadCase{{"--at", "-1", "--screenshot", "a.png"}, "--at needs a number"},
        BadCase{{"--screenshot", "a.png"}, "--screenshot needs --at"},
        BadCase{{"--at", "2"}, "--at needs --screenshot"},
        BadCase{{"--data-dir", ""}, "needs a folder"}, BadCase{{"--info=yes"}, "takes no value"},
        BadCase{{"--mode", "0", "--seconds", "0"}, "--seconds needs a number"},
        BadCase{{"--mode", "0", "--seconds", "inf"}, "--seconds needs a number"},
        BadCase{{"--mode", "0", "--report", ""}, "--report needs a file name"},
        BadCase{{"--autopilot"}, "need --mode"}, BadCase{{"--report", "-"}, "need --mode"},
        BadCase{{"--play", ""}, "--play needs a script file"},
        BadCase{{"--now", "2027-02-30 10:00:00"}, "--now needs a date and time"},
        BadCase{{"--now", "tomorrow"}, "not 'tomorrow'"},
        BadCase{{"--campaign"}, "--campaign needs --autopilot"},
        BadCase{{"--play", "a.play", "--mode", "0"}, "cannot go with --mode"},
        BadCase{{"--autopilot", "--campaign", "--sandbox"}, "cannot go with --mode"},
        BadCase{{"--autopilot", "--campaign", "--play", "a.play"}, "--play cannot go with"}),
    [](const auto& info) { return CaseName(Typed(info.param)); });

TEST(CommandLine, ReadsTheRaceRunOptions) {
  CommandLineResult r = ParseCommandLine(
      {"--mode", "1", "--level", "4", "--autopilot", "--seconds=90.5", "--report", "-"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.autopilot);
  EXPECT_EQ(r.options.seconds, 90.5);
  EXPECT_EQ(r.options.report, "-");
  EXPECT_FALSE(ParseCommandLine({"--mode", "1"}).options.seconds);
}

TEST(CommandLine, ReadsTheScriptedSessionOptions) {
  CommandLineResult play =
      ParseCommandLine({"--play", "demo.play", "--autopilot", "--seconds", "90", "--report", "-"});
  ASSERT_EQ(play.error, "");
  EXPECT_EQ(play.options.play, "demo.play");
  EXPECT_TRUE(play.options.autopilot);
  CommandLineResult campaign = ParseCommandLine({"--autopilot", "--campaign", "--seconds=3600"});
  ASSERT_EQ(campaign.error, "");
  EXPECT_TRUE(campaign.options.campaign);
  EXPECT_EQ(campaign.options.seconds, 3600);
}

TEST(CommandLine, ReadsEveryOption) {
  CommandLineResult r =
      ParseCommandLine({"--info", "--data-dir", "/tmp/d", "--content-dir=/c", "--seed", "7",
                        "--headless", "--sandbox", "--screenshot", "out.png", "--at", "2.5"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.info);
  EXPECT_EQ(r.options.dataDir, "/tmp/d");
  EXPECT_EQ(r.options.contentDir, "/c");
  EXPECT_EQ(r.options.seed, 7u);
  EXPECT_TRUE(r.options.headless);
  EXPECT_TRUE(r.options.sandbox);
  EXPECT_EQ(r.options.screenshot, "out.png");
  EXPECT_EQ(r.options.at, 2.5);
  CommandLineResult now = ParseCommandLine({"--now", "2027-01-03 09:30:00"});
  ASSERT_EQ(now.error, "");
  EXPECT_EQ(engine::LocalClock::Format(*now.options.now), "2027-01-03 09:30:00");
}

TEST(CommandLine, HelpListsEveryOption) {
  std::string help = CommandLineHelp();
  for (const char* flag : {"--help", "--version", "--info", "--data-dir", "--content-dir", "--seed",
                           "--autopilot", "--seconds", "--report", "--play", "--campaign", "--now"}) {
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
  }
}

}  // namespace
