#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/DurableFile.h"
#include "platform/device/LocalClock.h"
#include "platform/device/TestFolder.h"

namespace {

using engine::DurableFile;
namespace fs = std::filesystem;

class DurableFileTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetQuiet(true); }
  void TearDown() override {
    engine::Log::SetQuiet(false);
    engine::LocalClock::SetOverride(std::nullopt);
  }
  size_t FilesInFolder() const {
    return size_t(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()));
  }
  TestFolder folder;
};

TEST_F(DurableFileTest, WritesAndReplacesWholeFiles) {
  const fs::path file = folder / "a.txt";
  EXPECT_FALSE(DurableFile::Read(file));
  ASSERT_TRUE(DurableFile::Write(file, "first, longer text"));
  ASSERT_TRUE(DurableFile::Write(file, "second"));
  EXPECT_EQ(DurableFile::Read(file), "second");
  EXPECT_EQ(DurableFile::WriteCount(file), 2);
  EXPECT_EQ(FilesInFolder(), 1u);  // no temporary file left behind
}

TEST_F(DurableFileTest, WriteFailingMidwayLeavesTheOldFileIntact) {
  const fs::path file = folder / "save.dat";
  const std::string old = "<root><old /></root>";
  ASSERT_TRUE(DurableFile::Write(file, old));
  for (const size_t bytes : {size_t(0), size_t(5), size_t(19)}) {
    DurableFile::FailNextWriteAfter(bytes);
    EXPECT_FALSE(DurableFile::Write(file, "<root><new /></root>")) << bytes;
    EXPECT_EQ(DurableFile::Read(file), old) << bytes;
    EXPECT_EQ(FilesInFolder(), 1u) << bytes;
  }
  EXPECT_EQ(DurableFile::WriteCount(file), 1);
  EXPECT_TRUE(DurableFile::Write(file, "next"));  // the hook fails one write only
}

// Reads the file itself, past what is still waiting for the writer thread.
std::string OnDisk(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(DurableFileTest, InTheBackgroundReadsSeeTheLatestAndEverythingLandsWhenSwitchedOff) {
  const fs::path save = folder / "save.dat", settings = folder / "settings.json";
  ASSERT_TRUE(DurableFile::Write(save, "old"));
  DurableFile::SetWritesInBackground(true);
  for (int i = 1; i <= 50; ++i) {
    EXPECT_TRUE(DurableFile::Write(save, "save " + std::to_string(i)));
    EXPECT_TRUE(DurableFile::Write(settings, "settings " + std::to_string(i)));
    EXPECT_EQ(DurableFile::Read(save), "save " + std::to_string(i)) << "read your own write";
  }
  // A failed write keeps its contents: they go with the next write, or when switched off.
  DurableFile::FailNextWriteAfter(2);
  EXPECT_TRUE(DurableFile::Write(save, "failed or not"));
  EXPECT_EQ(DurableFile::Read(save), "failed or not");
  DurableFile::SetWritesInBackground(false);
  EXPECT_EQ(OnDisk(save), "failed or not");
  EXPECT_EQ(OnDisk(settings), "settings 50");
  EXPECT_EQ(FilesInFolder(), 2u);  // no temporary file left behind
  EXPECT_FALSE(DurableFile::Write(folder / "missing" / "a.txt", "x")) << "at once again";
}

TEST_F(DurableFileTest, WriteIntoAMissingFolderFails) {
  EXPECT_FALSE(DurableFile::Write(folder / "missing" / "a.txt", "x"));
}

TEST_F(DurableFileTest, KeepAsideNamesTheFileByLocalTimeAndNeverOverwrites) {
  engine::LocalClock::SetOverride(*engine::LocalClock::Parse("2024-05-06 07:08:09"));
  const fs::path file = folder / "settings.json";
  ASSERT_TRUE(DurableFile::Write(file, "one"));
  EXPECT_EQ(DurableFile::KeepAside(file), folder / "settings.json.bad-20240506-070809");
  ASSERT_TRUE(DurableFile::Write(file, "two"));
  EXPECT_EQ(DurableFile::KeepAside(file), folder / "settings.json.bad-20240506-070809-2");
  EXPECT_EQ(DurableFile::Read(folder / "settings.json.bad-20240506-070809"), "one");
  EXPECT_EQ(DurableFile::Read(folder / "settings.json.bad-20240506-070809-2"), "two");
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(DurableFile::KeepAside(file));
}

}  // namespace
