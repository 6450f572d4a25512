#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>

#include "TestFolder.h"
#include "platform/core/Log.h"
#include "platform/device/AsPlayer.h"
#include "platform/device/DurableFile.h"
#include "platform/device/LocalClock.h"
#include "platform/device/Settings.h"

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
    engine::DurableFile::Reset();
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

struct DamagedStore {
  const char* name;
  const char* text;
  const char* fault;  // what the message says is wrong, with its byte position
};

void PrintTo(const DamagedStore& store, std::ostream* out) {
  *out << store.name;
}

class SettingsDamagedTest : public SettingsTest,
                            public ::testing::WithParamInterface<DamagedStore> {};

TEST_P(SettingsDamagedTest, IsKeptAsideAndTheStoreStartsEmpty) {
  engine::LocalClock::SetOverride(*engine::LocalClock::Parse("2024-01-02 03:04:05"));
  const char* text = GetParam().text;
  Settings::Close();
  ASSERT_TRUE(engine::DurableFile::Write(File(), text));
  engine::Log::ClearRecorded();
  Settings::Open(folder.Path());
  const fs::path aside = folder / "settings.json.bad-20240102-030405";
  EXPECT_EQ(engine::DurableFile::Read(aside), text);
  EXPECT_TRUE(Settings::Entries().empty());
  ASSERT_FALSE(engine::Log::Recorded().empty());
  EXPECT_EQ(engine::Log::Recorded().back(), "Settings: " + File().string() + " is damaged (" +
                                                GetParam().fault + "); kept as " + aside.string() +
                                                ", starting with no settings");
  Settings::SetInt("fresh", 1);  // the store works again
  EXPECT_EQ(engine::DurableFile::Read(File()), "{\n  \"fresh\": 1\n}\n");
}

INSTANTIATE_TEST_SUITE_P(
    Stores, SettingsDamagedTest,
    ::testing::Values(
        DamagedStore{"Empty", "",
                     "byte 1: syntax error while parsing value - unexpected end of input; "
                     "expected '[', '{', or a literal"},
        DamagedStore{"Unfinished", "{\"a\": 1",
                     "byte 8: syntax error while parsing object - unexpected end of input; "
                     "expected '}'"},
        DamagedStore{"NotJson", "not json",
                     "byte 2: syntax error while parsing value - invalid literal; last read: 'no'"},
        DamagedStore{"AnArray", "[1, 2]", "the whole file is array, not an object of keys"},
        DamagedStore{"ANumber", "7", "the whole file is number, not an object of keys"},
        DamagedStore{"ANumberTooLarge", "{\"Volume\": 4E4141}", "a number too large to hold"}),
    [](const auto& info) { return std::string(info.param.name); });

struct WrongValue {
  const char* name;
  const char* json;   // the value as stored under "Volume"
  const char* fault;  // what the message says it is
};

void PrintTo(const WrongValue& value, std::ostream* out) {
  *out << value.name;
}

class SettingsWrongValueTest : public SettingsTest,
                               public ::testing::WithParamInterface<WrongValue> {};

// One bad value costs that key only: it reads as its default, every other key keeps its value,
// the file as it was is kept aside and the good keys are written back.
TEST_P(SettingsWrongValueTest, CostsThatKeyOnly) {
  engine::LocalClock::SetOverride(*engine::LocalClock::Parse("2024-01-02 03:04:05"));
  const std::string text =
      std::string("{\"LevelsUnlocked\": 4, \"Music\": \"False\", \"Volume\": ") + GetParam().json +
      "}";
  Settings::Close();
  ASSERT_TRUE(engine::DurableFile::Write(File(), text));
  engine::Log::ClearRecorded();
  Settings::Open(folder.Path());
  EXPECT_EQ(Settings::GetInt("LevelsUnlocked", 1), 4);
  EXPECT_EQ(Settings::GetString("Music", "True"), "False");
  EXPECT_EQ(Settings::GetInt("Volume", 10), 10);
  EXPECT_FALSE(Settings::HasKey("Volume"));
  const fs::path aside = folder / "settings.json.bad-20240102-030405";
  EXPECT_EQ(engine::DurableFile::Read(aside), text);
  EXPECT_EQ(engine::DurableFile::Read(File()),
            "{\n  \"LevelsUnlocked\": 4,\n  \"Music\": \"False\"\n}\n");
  ASSERT_FALSE(engine::Log::Recorded().empty());
  EXPECT_EQ(engine::Log::Recorded().front(),
            "Settings: " + File().string() + ": \"Volume\" is " + GetParam().fault +
                ", not an int or a string; it reads as its default");
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsWrongValueTest,
    ::testing::Values(WrongValue{"Fraction", "0.5", "0.5 (a number with a fraction)"},
                      WrongValue{"Boolean", "true", "true (boolean)"},
                      WrongValue{"Null", "null", "null (null)"},
                      WrongValue{"BeyondInt", "99999999999", "99999999999 (beyond the int range)"},
                      WrongValue{"Object", "{\"b\": 1}", "{\"b\":1} (object)"},
                      WrongValue{"Array", "[1]", "[1] (array)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, ManyWrongValuesAreNamedUpToABoundThenCounted) {
  std::string text = "{\"LevelsUnlocked\": 4";
  for (int i = 0; i < 25; ++i) text += ", \"f" + std::to_string(100 + i) + "\": 0.5";
  Settings::Close();
  ASSERT_TRUE(engine::DurableFile::Write(File(), text + "}"));
  engine::Log::ClearRecorded();
  Settings::Open(folder.Path());
  EXPECT_EQ(Settings::Entries().size(), 1u);
  const auto& lines = engine::Log::Recorded();
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[20], "Settings: " + File().string() + ": 5 more keys like these");
}

TEST_F(SettingsTest, ManyKeysLoad) {
  // Loading grows with the count of keys: bench/platform/device/SettingsBench.cpp.
  std::string text = "{";
  for (int i = 0; i < 20000; ++i) {
    text += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": " + std::to_string(i);
  }
  Settings::Close();
  ASSERT_TRUE(engine::DurableFile::Write(File(), text + "}"));
  Settings::Open(folder.Path());
  ASSERT_EQ(Settings::Entries().size(), 20000u);
  EXPECT_EQ(Settings::GetInt("k0", -1), 0);
  EXPECT_EQ(Settings::GetInt("k19999", -1), 19999);
}

struct HostilePlace {
  const char* name;
  // Makes the place of the store's file in `folder` hostile; returns the folder to open.
  fs::path (*make)(const fs::path& folder);
};

void PrintTo(const HostilePlace& place, std::ostream* out) {
  *out << place.name;
}

class SettingsHostilePlaceTest : public SettingsTest,
                                 public ::testing::WithParamInterface<HostilePlace> {};

// Whatever is in the way, the store opens without throwing or waiting, says what it can't
// read (naming the file), starts empty and replaces nothing.
TEST_P(SettingsHostilePlaceTest, OpensEmptyAndSaysWhatItCannotRead) {
  Settings::Close();
  const fs::path opened = GetParam().make(folder.Path());
  engine::Log::ClearRecorded();
  auto open = std::async(std::launch::async, [&] { Settings::Open(opened); });
  if (open.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
    ADD_FAILURE() << "the store waits on its file";
    const int fd = ::open(File().c_str(), O_RDWR);
    if (fd >= 0) ::close(fd);
  }
  EXPECT_NO_THROW(open.get());
  EXPECT_TRUE(Settings::Entries().empty());
  ASSERT_FALSE(engine::Log::Recorded().empty());
  const std::string& said = engine::Log::Recorded().back();
  EXPECT_NE(said.find("cannot read " + (opened / "settings.json").string()), std::string::npos)
      << said;
  Settings::SetInt("a", 1);
  EXPECT_EQ(Settings::GetInt("a", 0), 1) << "kept in memory";
  std::error_code error;
  EXPECT_FALSE(fs::is_regular_file(opened / "settings.json", error)) << "written over it";
}

INSTANTIATE_TEST_SUITE_P(
    Places, SettingsHostilePlaceTest,
    ::testing::Values(
        HostilePlace{"Pipe",
                     [](const fs::path& folder) {
                       EXPECT_EQ(::mkfifo((folder / "settings.json").c_str(), 0600), 0);
                       return folder;
                     }},
        HostilePlace{"LinkLoop",
                     [](const fs::path& folder) {
                       fs::create_symlink("settings.json", folder / "settings.json");
                       return folder;
                     }},
        HostilePlace{"FileForTheFolder",
                     [](const fs::path& folder) {
                       EXPECT_TRUE(engine::DurableFile::Write(folder / "data", "a file"));
                       return folder / "data";
                     }},
        HostilePlace{"NameTooLong",
                     [](const fs::path& folder) { return folder / std::string(300, 'n'); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, AFolderThePlayerCannotReadIsSaidAndLeftAsItIs) {
  AsPlayer([] {
    TestFolder own;
    const fs::path data = own / "data";
    fs::create_directory(data);
    ASSERT_TRUE(engine::DurableFile::Write(data / "settings.json", "{\"LevelsUnlocked\": 4}"));
    fs::permissions(data, fs::perms::none);
    engine::Log::ClearRecorded();
    EXPECT_NO_THROW(Settings::Open(data));
    EXPECT_TRUE(Settings::Entries().empty());
    ASSERT_FALSE(engine::Log::Recorded().empty());
    EXPECT_EQ(engine::Log::Recorded().back(),
              "Settings: cannot read " + (data / "settings.json").string() + " (" +
                  std::strerror(EACCES) +
                  "); it is left as it is, and the settings start empty for this run");
    Settings::SetInt("LevelsUnlocked", 1);
    fs::permissions(data, fs::perms::owner_all);
    Settings::Close();
    EXPECT_EQ(engine::DurableFile::Read(data / "settings.json"), "{\"LevelsUnlocked\": 4}");
  });
}

TEST_F(SettingsTest, WithoutAnOpenFolderValuesStayInMemory) {
  Settings::Close();
  Settings::SetInt("a", 1);
  EXPECT_EQ(Settings::GetInt("a", 0), 1);
  EXPECT_TRUE(Settings::FilePath().empty());
  EXPECT_FALSE(fs::exists(File()));
}

}  // namespace
