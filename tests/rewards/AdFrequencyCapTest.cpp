#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/SettingsKeys.h"
#include "platform/core/Log.h"
#include "platform/device/Settings.h"
#include "rewards/AdFrequencyCap.h"

namespace {

using engine::Settings;

struct StoreCase {
  const char* name;
  std::vector<std::pair<std::string, int>> stored;  // before the run
  double cap;
  double grace;
  int logLines;  // lines about a bad value
};

void PrintTo(const StoreCase& c, std::ostream* out) {
  *out << c.name;
}

const StoreCase kCases[] = {
    {"AFreshDataFolderIsTheFirstRun", {}, 180, 120, 0},
    {"ALaterRunHasNoGrace", {{"FirstRunStarted", 1}}, 180, 0, 0},
    {"ProgressFromBeforeTheMarkIsNoFirstRun", {{"loadfirsttime", 1}}, 180, 0, 0},
    {"TheStoreSetsBothPeriods", {{"AdCapSeconds", 60}, {"AdFirstRunGraceSeconds", 30}}, 60, 30, 0},
    {"NoCapAndNoGraceAreAllowed", {{"AdCapSeconds", 0}, {"AdFirstRunGraceSeconds", 0}}, 0, 0, 0},
    {"ABadValueIsLoggedAndItsDefaultUsed",
     {{"AdCapSeconds", -5}, {"AdFirstRunGraceSeconds", 99999}},
     180,
     120,
     2},
};

class AdCapSettingsTest : public ::testing::TestWithParam<StoreCase> {
 protected:
  void SetUp() override {
    Settings::Close();
    engine::Log::ClearRecorded();
  }
  void TearDown() override { Settings::Close(); }
};

TEST_P(AdCapSettingsTest, TheCapComesFromTheSettingsStore) {
  const StoreCase& c = GetParam();
  for (const auto& [key, value] : c.stored) Settings::SetInt(key, value);
  engine::AdServerSettings settings;
  ApplyAdFrequencyCap(settings);
  EXPECT_EQ(settings.capSeconds, c.cap);
  EXPECT_EQ(settings.graceSeconds, c.grace);
  EXPECT_EQ(engine::Log::Recorded().size(), size_t(c.logLines));
  for (const std::string& line : engine::Log::Recorded()) {
    EXPECT_NE(line.find("must be 0 to 3600 seconds"), std::string::npos) << line;
  }
  EXPECT_EQ(Settings::Get(SettingsKeys::FirstRunStarted), 1) << "the next run is not the first";

  engine::AdServerSettings next;
  ApplyAdFrequencyCap(next);
  EXPECT_EQ(next.graceSeconds, 0) << "the first run's grace is given once";
  EXPECT_EQ(next.capSeconds, c.cap);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdCapSettingsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
