#include <gtest/gtest.h>

#include "TestFolder.h"
#include "platform/core/Log.h"
#include "platform/device/DurableFile.h"
#include "platform/device/LocalClock.h"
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

TEST(AnalyticsTest, TheFileStartsAnewAtItsBoundKeepingOneOldCopy) {
  TestFolder folder;
  namespace fs = std::filesystem;
  const fs::path file = folder / "analytics.jsonl", old = folder / "analytics.jsonl.1";
  const std::string value(10000, 'v');
  Analytics::Open(folder.Path());
  const auto logUntil = [&](auto done) {
    for (int i = 0; i < 1000 && !done(); ++i) Analytics::LogEvent("Event", "Parameter", value);
  };
  logUntil([&] { return fs::exists(old); });
  ASSERT_TRUE(fs::exists(old));
  EXPECT_GE(fs::file_size(old), engine::Log::kFileBound);
  EXPECT_LT(fs::file_size(old), engine::Log::kFileBound + 11000);
  EXPECT_LT(fs::file_size(file), 11000u);
  // The next bound replaces the old copy: never more than two files.
  const auto firstOld = fs::last_write_time(old);
  logUntil([&] { return fs::file_size(file) < 11000 && fs::last_write_time(old) != firstOld; });
  Analytics::Close();
  Analytics::ClearRecorded();
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
  EXPECT_LT(fs::file_size(file), engine::Log::kFileBound);
}

}  // namespace
