#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

#include "TestFolder.h"
#include "platform/core/Log.h"
#include "platform/device/AsPlayer.h"
#include "platform/device/DurableFile.h"
#include "platform/device/LocalClock.h"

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

namespace {

using engine::FileContents;

class DurableFilePlaceTest : public DurableFileTest {
 protected:
  void SetUp() override {
    DurableFileTest::SetUp();
    DurableFile::Reset();
  }
  void TearDown() override {
    DurableFile::Reset();
    DurableFileTest::TearDown();
  }
};

TEST_F(DurableFilePlaceTest, ALinkPlantedAtATemporaryNameIsNeverFollowed) {
  TestFolder elsewhere;
  const fs::path save = folder / "GameSave01.dat", outside = elsewhere / "outside.txt";
  fs::create_symlink(outside, save.string() + ".tmp");
  // And at the unique names the next writes would pick.
  for (int n = 0; n < 8; ++n) {
    fs::create_symlink(
        outside, save.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n));
  }
  ASSERT_TRUE(DurableFile::Write(save, "<root />"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(outside))) << "written outside the folder";
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save))) << "the save became a link";
  EXPECT_EQ(DurableFile::Read(save), "<root />");
  EXPECT_EQ(fs::status(save).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// Reads `path` on another thread; a read still blocked after a while is a failure, and is then
// let go: opening a pipe to read and write never blocks and meets the waiting reader.
FileContents ReadWithoutHanging(const fs::path& path) {
  auto read = std::async(std::launch::async, [&] { return DurableFile::ReadFile(path); });
  if (read.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
    ADD_FAILURE() << "the read of " << path << " waits on it";
    const int fd = ::open(path.c_str(), O_RDWR);
    if (fd >= 0) ::close(fd);
  }
  return read.get();
}

struct NotAFile {
  const char* name;
  void (*make)(const fs::path& path);
};

void PrintTo(const NotAFile& place, std::ostream* out) {
  *out << place.name;
}

class DurableFileNotAFileTest : public DurableFilePlaceTest,
                                public ::testing::WithParamInterface<NotAFile> {};

// A pipe, a folder or a link loop where the file should be: read without waiting, reported,
// never replaced or moved; once it is gone, the place takes writes again.
TEST_P(DurableFileNotAFileTest, IsReportedAndLeftAsItIs) {
  const fs::path save = folder / "GameSave01.dat";
  GetParam().make(save);
  const FileContents read = ReadWithoutHanging(save);
  EXPECT_EQ(read.outcome, FileContents::Outcome::Unreadable);
  EXPECT_FALSE(read.fault.empty());
  EXPECT_FALSE(DurableFile::Write(save, "new"));
  EXPECT_FALSE(DurableFile::KeepAside(save));
  EXPECT_EQ(FilesInFolder(), 1u) << "moved, replaced or a temporary file left";
  EXPECT_NE(DurableFile::Unsaved().find(save.string()), std::string::npos);
  EXPECT_NE(DurableFile::Unsaved().find(read.fault), std::string::npos);
  fs::remove(save);
  EXPECT_TRUE(DurableFile::Write(save, "new")) << "writes are tried again";
  EXPECT_EQ(DurableFile::Read(save), "new");
  EXPECT_EQ(DurableFile::Unsaved(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Places, DurableFileNotAFileTest,
    ::testing::Values(
        NotAFile{"Pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        NotAFile{"Folder", [](const fs::path& p) { fs::create_directory(p); }},
        NotAFile{"LinkLoop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DurableFilePlaceTest, AFileThePlayerCannotReadIsLeftAsItIsUntilItReadsAgain) {
  AsPlayer([] {
    TestFolder own;
    const fs::path save = own / "GameSave01.dat";
    ASSERT_TRUE(DurableFile::Write(save, "<root>progress</root>"));
    fs::permissions(save, fs::perms::none);
    const FileContents read = DurableFile::ReadFile(save);
    EXPECT_EQ(read.outcome, FileContents::Outcome::Unreadable);
    EXPECT_EQ(read.fault, std::strerror(EACCES));
    EXPECT_FALSE(DurableFile::Write(save, "<root>fresh start</root>"));
    EXPECT_FALSE(DurableFile::KeepAside(save));
    EXPECT_EQ(fs::file_size(save), std::string("<root>progress</root>").size()) << "replaced";
    EXPECT_EQ(std::distance(fs::directory_iterator(own.Path()), fs::directory_iterator()), 1);
    EXPECT_EQ(DurableFile::Unsaved(), save.string() + " could not be read (" +
                                          std::strerror(EACCES) + "); it is left as it is");
    fs::permissions(save, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(DurableFile::Read(save), "<root>progress</root>");
    EXPECT_TRUE(DurableFile::Write(save, "<root>more progress</root>"));
    EXPECT_EQ(DurableFile::Unsaved(), "");
  });
}

TEST_F(DurableFilePlaceTest, AFailedWriteStaysUnsavedUntilAWriteOfThatFileSucceeds) {
  const fs::path save = folder / "GameSave01.dat", settings = folder / "settings.json";
  EXPECT_EQ(DurableFile::Unsaved(), "");
  DurableFile::FailNextWriteAfter(3);
  EXPECT_FALSE(DurableFile::Write(save, "<root />"));
  EXPECT_EQ(DurableFile::Unsaved(), "cannot write " + save.string() + ": " + std::strerror(ENOSPC));
  EXPECT_TRUE(DurableFile::Write(settings, "{}"));
  EXPECT_NE(DurableFile::Unsaved(), "") << "another file's write makes nothing good";
  DurableFile::SetWritesInBackground(true);
  EXPECT_TRUE(DurableFile::Write(save, "<root />"));
  DurableFile::SetWritesInBackground(false);
  EXPECT_EQ(DurableFile::Unsaved(), "");
}

TEST_F(DurableFilePlaceTest, KeepAsideReportsErrorsAsValues) {
  // The name it would move the file to is a link loop: looked at, not thrown on.
  engine::LocalClock::SetOverride(*engine::LocalClock::Parse("2024-05-06 07:08:09"));
  const fs::path file = folder / "settings.json";
  ASSERT_TRUE(DurableFile::Write(file, "damaged"));
  const fs::path taken = folder / "settings.json.bad-20240506-070809";
  fs::create_symlink(taken.filename(), taken);
  std::optional<fs::path> aside;
  EXPECT_NO_THROW(aside = DurableFile::KeepAside(file));
  EXPECT_EQ(aside, folder / "settings.json.bad-20240506-070809-2");
  const std::string longName(300, 'n');
  EXPECT_NO_THROW(EXPECT_FALSE(DurableFile::KeepAside(folder / longName)));
  EXPECT_EQ(DurableFile::ReadFile(folder / longName).fault, std::strerror(ENAMETOOLONG));
}

}  // namespace

namespace {

TEST_F(DurableFilePlaceTest, LeftoversOfCutShortWritesAreRemovedAndNothingElse) {
  TestFolder elsewhere;
  const fs::path outside = elsewhere / "outside.txt";
  ASSERT_TRUE(DurableFile::Write(outside, "not the game's"));
  ASSERT_TRUE(DurableFile::Write(folder / "GameSave01.dat.tmp-123-0", "cut short"));
  fs::create_symlink(outside, folder / "settings.json.tmp-9-17");
  const char* kept[] = {"GameSave01.dat", "notes.tmp-1", "a.tmp-x-1", "b.tmp-1-", ".tmp-1-1"};
  for (const char* name : kept) ASSERT_TRUE(DurableFile::Write(folder / name, name));
  fs::create_directory(folder / "folder.tmp-1-1");
  EXPECT_EQ(DurableFile::RemoveLeftovers(folder.Path()), 2);
  for (const char* name : kept) EXPECT_EQ(DurableFile::Read(folder / name), name);
  EXPECT_TRUE(fs::is_directory(folder / "folder.tmp-1-1"));
  EXPECT_EQ(DurableFile::Read(outside), "not the game's");
  EXPECT_EQ(FilesInFolder(), std::size(kept) + 1);
}

}  // namespace

namespace {

TEST_F(DurableFilePlaceTest, UnsavedLooksAtOneFolderWhenAsked) {
  TestFolder other;
  DurableFile::FailNextWriteAfter(0);
  EXPECT_FALSE(DurableFile::Write(other / "share-1.txt", "text"));
  EXPECT_EQ(DurableFile::Unsaved(folder.Path()), "");
  EXPECT_NE(DurableFile::Unsaved(other.Path()), "");
  EXPECT_NE(DurableFile::Unsaved(), "");
}

}  // namespace
