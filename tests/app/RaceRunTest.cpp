#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "RunGame.h"
#include "TestFolder.h"
#include "app/Runs.h"

namespace fs = std::filesystem;

namespace {

class RaceRunTest : public ::testing::Test {
 protected:
  // A headless race with the report on stdout; the report, or a failed assertion.
  nlohmann::json Race(const std::string& args) {
    GameRun run =
        RunGame("--headless --seed 1 --data-dir '" + dir.string() + "' --report - " + args);
    EXPECT_EQ(run.status, 0) << args;
    return nlohmann::json::parse(run.out);  // throws unless exactly one value
  }
  TestFolder folder;
  const fs::path dir = folder.Path();
};

TEST_F(RaceRunTest, ReportHoldsExactlyItsKeys) {
  // Without ads: the app-open ad at start suspends the frames it covers while the clock moves
  // on, and the frame and step counts below are those of two seconds of play.
  nlohmann::json r = Race("--mode 0 --level 3 --seconds 2 --ads none");
  std::set<std::string> keys;
  for (auto& [key, value] : r.items()) keys.insert(key);
  EXPECT_EQ(
      keys,
      (std::set<std::string>{
          "outcome",         "mode",        "level",          "bonus",         "vehicle",
          "character",       "finished",    "crashes",        "bailouts",      "revivals",
          "gameplayTimer",   "gameSeconds", "frames",         "fixedSteps",    "stars",
          "coinsCollected",  "stuntScore",  "frontflipScore", "backflipScore", "timeCompleteCoins",
          "rewardedCoins",   "coinBalance", "trackDistance",  "progress",      "wallSeconds",
          "simulationSpeed", "frameCpuMs"}));
  EXPECT_EQ(r["outcome"], "timeout");
  EXPECT_EQ(r["mode"], 0);
  EXPECT_EQ(r["level"], 3);
  EXPECT_EQ(r["finished"], false);
  EXPECT_NEAR(r["gameSeconds"].get<double>(), 2, 0.05);
  // 1/60 s frames and 0.02 s steps over two seconds.
  EXPECT_NEAR(r["frames"].get<double>(), 120, 2);
  EXPECT_NEAR(r["fixedSteps"].get<double>(), 100, 2);
  EXPECT_GT(r["trackDistance"].get<double>(), 0);
  EXPECT_GE(r["frameCpuMs"]["p99"].get<double>(), r["frameCpuMs"]["median"].get<double>());
}

TEST_F(RaceRunTest, AutopilotFinishesTheFirstTutorialLevel) {
  nlohmann::json r = Race("--mode 0 --level 1 --vehicle 0 --autopilot --seconds 120");
  EXPECT_EQ(r["outcome"], "finished") << r.dump();
  EXPECT_EQ(r["finished"], true);
  EXPECT_EQ(r["crashes"], 0);
  EXPECT_GT(r["progress"].get<double>(), 0.9);
  EXPECT_LT(r["gameSeconds"].get<double>(), 120);
  // A real race: the completion is paid and written.
  EXPECT_EQ(r["stars"], 3);
  EXPECT_GT(r["coinBalance"].get<int>(), 0);
  nlohmann::json info =
      nlohmann::json::parse(RunGame("--info --data-dir '" + dir.string() + "'").out);
  EXPECT_EQ(info["coins"], r["coinBalance"]);
}

TEST_F(RaceRunTest, AChallangeLevelIsRiddenAsAChallange) {
  // Level 4 asks for one front flip; a three-star finish with it pays the challenge's 1000 coins.
  nlohmann::json r = Race("--mode 1 --level 4 --vehicle 0 --autopilot --seconds 120");
  EXPECT_EQ(r["outcome"], "finished") << r.dump();
  EXPECT_GE(r["frontflipScore"].get<int>(), 200);
  EXPECT_EQ(r["stars"], 3);
  EXPECT_GE(r["coinBalance"].get<int>(), 1000);
}

// Out of fuel, the demo driver refuels with a video when one comes and otherwise takes the
// panel's restart, which ends its race as failed, not as a timeout.
struct DryTankCase {
  const char* name;
  const char* ads;
  const char* outcome;
};

void PrintTo(const DryTankCase& c, std::ostream* os) {
  *os << c.name;
}

class RaceRunOutOfFuel : public RaceRunTest, public ::testing::WithParamInterface<DryTankCase> {};

TEST_P(RaceRunOutOfFuel, TheDemoDriverRefuelsOrRestarts) {
  // The game's content with a tank of twelve ticks, half the level.
  fs::path content = dir / "content";
  fs::create_directories(dir);
  fs::copy(fs::path(RIDGEFLIP_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  nlohmann::json catalogue = nlohmann::json::parse(std::ifstream(content / "catalogue.json"));
  for (auto& vehicle : catalogue["vehicles"]) vehicle["fuelTime"] = 12;
  std::ofstream(content / "catalogue.json") << catalogue.dump();
  nlohmann::json r =
      Race("--mode 0 --level 3 --vehicle 0 --autopilot --seconds 120 --ads " +
           std::string(GetParam().ads) + " --content-dir '" + content.string() + "'");
  EXPECT_EQ(r["outcome"], GetParam().outcome) << r.dump();
  if (r["outcome"] == "failed") {
    // Dry after twelve ticks, the panel two seconds later.
    EXPECT_LT(r["gameplayTimer"].get<double>(), 15) << r.dump();
    EXPECT_LT(r["gameSeconds"].get<double>(), 25) << r.dump();
  }
}

INSTANTIATE_TEST_SUITE_P(Ads, RaceRunOutOfFuel,
                         ::testing::Values(DryTankCase{"VideoRefuels", "fill", "finished"},
                                           DryTankCase{"NoVideoRestarts", "none", "failed"}),
                         [](const ::testing::TestParamInfo<DryTankCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(RaceRunTest, ReportGoesToAFile) {
  fs::create_directories(dir);
  fs::path file = dir / "report.json";
  GameRun run = RunGame("--headless --seed 1 --data-dir '" + dir.string() +
                        "' --mode 1 --level 2 --seconds 1 --report '" + file.string() + "'");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  std::ifstream in(file);
  nlohmann::json r = nlohmann::json::parse(in);
  EXPECT_EQ(r["mode"], 1);
  EXPECT_EQ(r["level"], 2);
}

TEST_F(RaceRunTest, BadValuesExitWithStatusTwo) {
  for (const char* args :
       {"--mode 0 --seconds 0", "--mode 0 --seconds -5", "--mode 0 --seconds x",
        "--mode 0 --seconds nan", "--mode 0 --report ''", "--autopilot", "--seconds 5",
        "--report -", "--mode 0 --vehicle 999 --report -", "--mode 0 --character 999 --report -"}) {
    GameRun run = RunGame("--headless --data-dir '" + dir.string() + "' " + args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(run.out, "") << args;
  }
}

// A race started from the command line is a player's shortcut into the game unless the demo
// driver rides it or a report is asked for: only a scripted race ends the process after it.
struct RunCase {
  const char* name;
  std::vector<std::string> args;
  bool endsAfterOneRace;
  std::optional<double> seconds;  // the run's limit whatever happens
};

void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.name;
}

class RaceRunEnds : public ::testing::TestWithParam<RunCase> {};

TEST_P(RaceRunEnds, OnlyAScriptedRaceEndsAfterOneRace) {
  const RunCase& c = GetParam();
  CommandLineResult parsed = ParseCommandLine(c.args);
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(EndsAfterOneRace(parsed.options), c.endsAfterOneRace);
  EXPECT_EQ(RaceRunSeconds(parsed.options), c.seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RaceRunEnds,
    ::testing::Values(
        RunCase{"Shortcut", {"--mode", "0", "--level", "3"}, false, std::nullopt},
        RunCase{"ShortcutWithALimit", {"--mode", "0", "--seconds", "30"}, false, 30},
        RunCase{"HeadlessShortcut", {"--mode", "1", "--headless"}, false, kDefaultRaceSeconds},
        RunCase{"DemoDriver", {"--mode", "0", "--autopilot"}, true, kDefaultRaceSeconds},
        RunCase{"Report", {"--mode", "2", "--report", "-", "--seconds", "9"}, true, 9}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

}  // namespace
