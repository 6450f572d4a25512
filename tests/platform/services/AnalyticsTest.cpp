#include <gtest/gtest.h>

#include "platform/device/DurableFile.h"
#include "platform/device/LocalClock.h"
#include "platform/device/TestFolder.h"
#include "platform/services/Analytics.h"

namespace {

using engine::Analytics;

TEST(AnalyticsTest, EachEventIsOneJsonLineInKeyOrderAndRecorded) {
  TestFolder folder;
  engine::LocalClock::SetOverride(*engine::LocalClock::Parse("2024-07-08 09:10:11"));
  Analytics::ClearRecorded();
  Analytics::Open(folder.Path());
  Analytics::LogEvent("LevelProgression", "Completed", "Level3");
  Analytics::LogEvent("MainMenuEvents", "ButtonClicked", "Say \"hi\"");
  Analytics::Close();
  Analytics::LogEvent("SystemStateEvents", "InternetState", "NotReachable");  // memory only
  engine::LocalClock::SetOverride(std::nullopt);

  EXPECT_EQ(engine::DurableFile::Read(folder / "analytics.jsonl"),
            "{\"time\":\"2024-07-08 09:10:11\",\"event\":\"LevelProgression\","
            "\"parameter\":\"Completed\",\"value\":\"Level3\"}\n"
            "{\"time\":\"2024-07-08 09:10:11\",\"event\":\"MainMenuEvents\","
            "\"parameter\":\"ButtonClicked\",\"value\":\"Say \\\"hi\\\"\"}\n");
  ASSERT_EQ(Analytics::Recorded().size(), 3u);
  EXPECT_EQ(Analytics::Recorded()[2].event, "SystemStateEvents");
  EXPECT_EQ(Analytics::Recorded()[2].parameter, "InternetState");
  EXPECT_EQ(Analytics::Recorded()[2].value, "NotReachable");
  Analytics::ClearRecorded();
}

}  // namespace
