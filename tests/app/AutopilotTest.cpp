#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "RunGame.h"
#include "TestFolder.h"

namespace fs = std::filesystem;

namespace {

class AutopilotTest : public ::testing::Test {
 protected:
  nlohmann::json Race(const std::string& args) {
    GameRun run = RunGame("--headless --seed 1 --autopilot --ads none --data-dir '" + dir.string() +
                          "' --report - " + args);
    EXPECT_EQ(run.status, 0) << args;
    return nlohmann::json::parse(run.out);
  }
  TestFolder folder;
  const fs::path dir = folder.Path();
};

// The fastest vehicle's throttle is let go on some frames (held to the first vehicle's pull).
// Perched on the box pile of Simple 24 (about 18% of the way, some 35 s in), the driver must
// still see that it is held up, back off and go on, not sit there until the tank runs dry.
TEST_F(AutopilotTest, TheFastestVehicleHeldUpOnBoxesBacksOffAndGoesOn) {
  nlohmann::json r = Race("--mode 0 --level 24 --vehicle 7 --seconds 60");
  EXPECT_GT(r["progress"].get<double>(), 0.25) << r.dump();
}

// Off the boost pad of Challenge 8 the fastest vehicle comes to the next ramp at about 40 m/s.
// Coasting, it would keep most of that to the lip, fly past the landing it planned for and crash
// on the far slope some 14 s in (a challenge ends on a crash); braked back down as the first
// vehicle's engine drags it, it lands.
TEST_F(AutopilotTest, TheFastestVehicleOffABoostPadBrakesForTheJumpAfterIt) {
  nlohmann::json r = Race("--mode 1 --level 8 --vehicle 7 --seconds 25");
  EXPECT_EQ(r["crashes"], 0) << r.dump();
  EXPECT_GT(r["progress"].get<double>(), 0.4) << r.dump();  // well past that jump
}

// After its hops on Simple 20 the third vehicle comes to rest upright on its frame
// with no wheel on anything, some 65 s in: no hop frees it there. Left perched, the race would
// wait for the clock; the driver bails out as a player would.
TEST_F(AutopilotTest, PerchedUprightWithNoWheelOnTheGroundTheDriverBailsOut) {
  nlohmann::json r = Race("--mode 0 --level 20 --vehicle 2 --seconds 120");
  EXPECT_NE(r["outcome"], "timeout") << r.dump();
  EXPECT_EQ(r["bailouts"], 1) << r.dump();
}

}  // namespace
