#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/device/DurableFile.h"
#include "platform/device/LocalClock.h"
#include "platform/device/Settings.h"
#include "platform/device/TestFolder.h"

namespace {

using engine::Settings;
namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    engine::Log::ClearRecorded();
    Settings::Open(folder.Path());
  }
  void TearDown() override {
    Settings::Close();
    engine::LocalClock::SetOverride(std::nullopt);
    engine::Log::SetQuiet(false);
  }
  fs::path File() const { return folder / "settings.json"; }
  TestFolder folder;
};

TEST_F(SettingsTest, ReadsGiveTheDefaultForAbsentKeysAndOtherTypes) {
  Settings::SetInt("count", 3);
  Settings::SetString("name", "Lena");
  EXPECT_EQ(Settings::GetInt("missing", 7), 7);
  EXPECT_EQ(Settings::GetString("missing", "x"), "x");
  EXPECT_EQ(Settings::GetInt("name", 7), 7);
  EXPECT_EQ(Settings::GetString("count", "x"), "x");
  EXPECT_EQ(Settings::Get(engine::IntKey{"count", 0}), 3);
  EXPECT_EQ(Settings::Get(engine::StringKey{"name", ""}), "Lena");
  EXPECT_TRUE(Settings::HasKey("count"));
  EXPECT_FALSE(Settings::HasKey("missing"));
}

TEST_F(SettingsTest, ValuesSurviveAReopen) {
  Settings::SetInt("count", 12);
  Settings::SetInt("negative", -1);
  Settings::SetString("sound", "False");
  Settings::SetString("unicode", "Zo\xc3\xab");
  Settings::SetInt("gone", 1);
  Settings::DeleteKey("gone");
  Settings::SetInt("count", 13);  // a second write replaces the first
  Settings::Close();
  EXPECT_FALSE(Settings::HasKey("count"));
  Settings::Open(folder.Path());
  EXPECT_EQ(Settings::GetInt("count", 0), 13);
  EXPECT_EQ(Settings::GetInt("negative", 0), -1);
  EXPECT_EQ(Settings::GetString("sound", ""), "False");
  EXPECT_EQ(Settings::GetString("unicode", ""), "Zo\xc3\xab");
  EXPECT_FALSE(Settings::HasKey("gone"));
  const Settings::Map expected{{"count", 13},
                               {"negative", -1},
                               {"sound", std::string("False")},
                               {"unicode", std::string("Zo\xc3\xab")}};
  EXPECT_EQ(Settings::Entries(), expected);
}

TEST_F(SettingsTest, SetAllWritesOnce) {
  Settings::SetAll({{"a", 1}, {"b", std::string("two")}});
  EXPECT_EQ(engine::DurableFile::WriteCount(File()), 1);
  EXPECT_EQ(Settings::GetString("b", ""), "two");
  Settings::DeleteKey("absent");  // nothing to remove, nothing written
  EXPECT_EQ(engine::DurableFile::WriteCount(File()), 1);
}

TEST_F(SettingsTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  engine::LocalClock::SetOverride(*engine::LocalClock::Parse("2024-01-02 03:04:05"));
  const char* damaged[] = {
      "",
      "{\"a\": 1",
      "not json",
      "[1, 2]",
      "{\"a\": 1.5}",
      "{\"a\": true}",
      "{\"a\": null}",
      "{\"a\": 99999999999}",
      "{\"a\": {\"b\": 1}}",
  };
  for (const char* text : damaged) {
    Settings::Close();
    ASSERT_TRUE(engine::DurableFile::Write(File(), text));
    engine::Log::ClearRecorded();
    Settings::Open(folder.Path());
    const fs::path aside = folder / "settings.json.bad-20240102-030405";
    EXPECT_EQ(engine::DurableFile::Read(aside), text) << text;
    EXPECT_TRUE(Settings::Entries().empty()) << text;
    ASSERT_FALSE(engine::Log::Recorded().empty()) << text;
    EXPECT_NE(engine::Log::Recorded().back().find("damaged"), std::string::npos) << text;
    Settings::SetInt("fresh", 1);  // the store works again
    EXPECT_EQ(engine::DurableFile::Read(File()), "{\n  \"fresh\": 1\n}\n") << text;
    fs::remove(aside);
  }
}

TEST_F(SettingsTest, WithoutAnOpenFolderValuesStayInMemory) {
  Settings::Close();
  Settings::SetInt("a", 1);
  EXPECT_EQ(Settings::GetInt("a", 0), 1);
  EXPECT_TRUE(Settings::FilePath().empty());
  EXPECT_FALSE(fs::exists(File()));
}

}  // namespace
