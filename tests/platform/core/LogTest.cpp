#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "TestFolder.h"
#include "platform/core/Log.h"
#include "platform/device/DurableFile.h"

namespace {

using engine::Log;
namespace fs = std::filesystem;

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override {
    Log::CloseFile();
    Log::SetQuiet(false);
    Log::ClearRecorded();
  }
  size_t FilesInFolder() const {
    return size_t(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()));
  }
  TestFolder folder;
  fs::path file = folder / "ridgeflip.log", old = folder / "ridgeflip.log.1";
};

TEST_F(LogFileTest, LinesGoToTheFile) {
  Log::OpenFile(file);
  Log::Line("one");
  Log::Line("two");
  Log::CloseFile();
  Log::Line("not in the file");
  EXPECT_EQ(engine::DurableFile::Read(file), "one\ntwo\n");
}

TEST_F(LogFileTest, TheFileStartsAnewAtItsBoundKeepingOneOldCopy) {
  const std::string line(999, 'x');  // 1000 bytes with its newline
  Log::OpenFile(file);
  const size_t perFile = Log::kFileBound / 1000 + 1;
  for (size_t i = 0; i < perFile; ++i) Log::Line(line);
  EXPECT_EQ(fs::file_size(old), perFile * 1000);
  EXPECT_EQ(fs::file_size(file), 0u);
  Log::Line("after");
  for (size_t i = 0; i < perFile; ++i) Log::Line(line);
  EXPECT_EQ(FilesInFolder(), 2u) << "one old copy only";
  EXPECT_EQ(engine::DurableFile::Read(old)->substr(0, 6), "after\n");
}

TEST_F(LogFileTest, AFileOpenedOverItsBoundStartsAnew) {
  ASSERT_TRUE(engine::DurableFile::Write(file, std::string(Log::kFileBound, 'x')));
  Log::OpenFile(file);
  Log::Line("new");
  EXPECT_EQ(fs::file_size(old), Log::kFileBound);
  EXPECT_EQ(engine::DurableFile::Read(file), "new\n");
}

TEST_F(LogFileTest, ALinkInTheLogsPlaceIsNotFollowed) {
  TestFolder elsewhere;
  fs::create_symlink(elsewhere / "outside.txt", file);
  Log::OpenFile(file);
  Log::Line("secret");
  EXPECT_FALSE(fs::exists(elsewhere / "outside.txt"));
}

}  // namespace
