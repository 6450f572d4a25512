#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "platform/device/DurableFile.h"
#include "platform/device/FolderLock.h"
#include "platform/render/Image.h"

namespace {

namespace fs = std::filesystem;

// Permissions don't hold for root: under root, runs "as the player" become nobody.
constexpr uid_t kPlayer = 65534;

struct Ran {
  std::string err;  // what the game said on stderr
  int status = -1;
};

// Runs the game with `args` (shell-quoted), after the shell text `env` (an environment
// prefix), and keeps what it says on stderr.
Ran RunGameFiles(const std::string& args, bool asPlayer = false, const std::string& env = "") {
  int out[2];
  if (::pipe(out) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], 2);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::close(out[0]);
    if (asPlayer && ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kPlayer) != 0 || ::setuid(kPlayer) != 0)) {
      _exit(100);
    }
    const std::string command = env + " " + RIDGEFLIP_BINARY + " " + args;
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(101);
  }
  ::close(out[1]);
  Ran ran;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(out[0], buffer, sizeof buffer)) > 0) ran.err.append(buffer, size_t(n));
  ::close(out[0]);
  int raw = 0;
  ::waitpid(child, &raw, 0);
  ran.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return ran;
}

std::string DataDir(const fs::path& data) {
  return "--data-dir '" + data.string() + "'";
}

void GiveToPlayer(const fs::path& path) {
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(path.c_str(), kPlayer, kPlayer), 0);
  }
}

size_t FilesIn(const fs::path& folder) {
  return size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A folder the player may use, with the data folder in it.
class GameFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { GiveToPlayer(folder.Path()); }
  TestFolder folder;
  fs::path data = folder / "data";
};

TEST_F(GameFilesTest, ASecondGameOnTheFolderIsRefusedBeforeItWritesAnything) {
  fs::create_directory(data);
  engine::FolderLock first;
  std::string fault;
  ASSERT_TRUE(first.Take(data, fault)) << fault;
  const Ran second = RunGameFiles("--info " + DataDir(data));
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(second.err.find("is using the data folder " + data.string()), std::string::npos)
      << second.err;
  EXPECT_EQ(FilesIn(data), 1u) << "only the lock: nothing written";
  first.Release();
  EXPECT_EQ(RunGameFiles("--info " + DataDir(data)).status, 0);
  EXPECT_TRUE(fs::exists(data / "GameSave01.dat"));
}

TEST_F(GameFilesTest, WithoutHomeTheGameRefusesASharedTemporaryFolder) {
  const Ran ran = RunGameFiles(
      "--info", false, "env -u HOME -u XDG_DATA_HOME TMPDIR='" + folder.Path().string() + "'");
  EXPECT_EQ(ran.status, 1);
  EXPECT_NE(ran.err.find("HOME is unset"), std::string::npos) << ran.err;
  EXPECT_EQ(FilesIn(folder.Path()), 0u);
}

TEST_F(GameFilesTest, ADataFolderThePlayerCannotReadIsNamed) {
  fs::create_directory(data);
  GiveToPlayer(data);
  fs::permissions(data, fs::perms::none);
  const Ran ran = RunGameFiles("--info " + DataDir(data), true);
  EXPECT_EQ(ran.status, 1);
  EXPECT_NE(
      ran.err.find("cannot read the data folder " + data.string() + ": " + std::strerror(EACCES)),
      std::string::npos)
      << ran.err;
}

TEST_F(GameFilesTest, AReadOnlyFolderEndsTheRunWithProgressUnsaved) {
  fs::create_directory(data);
  GiveToPlayer(data);
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
  const Ran ran = RunGameFiles("--info " + DataDir(data), true);
  EXPECT_EQ(ran.status, 3);
  EXPECT_NE(ran.err.find("progress can't be saved: cannot write " + data.string()),
            std::string::npos)
      << ran.err;
}

TEST_F(GameFilesTest, ASaveThePlayerCannotReadIsLeftAsItIs) {
  ASSERT_EQ(RunGameFiles("--info " + DataDir(data), true).status, 0);
  const fs::path save = data / "GameSave01.dat";
  const std::optional<std::string> before = engine::DurableFile::Read(save);
  ASSERT_TRUE(before);
  const size_t files = FilesIn(data);
  fs::permissions(save, fs::perms::none);
  const Ran ran = RunGameFiles("--info " + DataDir(data), true);
  EXPECT_EQ(ran.status, 3);
  EXPECT_NE(ran.err.find(save.string() + " could not be read (" + std::strerror(EACCES) +
                         "); it is left as it is"),
            std::string::npos)
      << ran.err;
  EXPECT_EQ(FilesIn(data), files) << "moved aside or a file added";
  EXPECT_EQ(fs::status(save).permissions() & fs::perms::all, fs::perms::none);
  EXPECT_EQ(engine::DurableFile::Read(save), before);
}

// The top edge of a headless capture at one second of the menu, as the player sees it.
std::vector<engine::Color> TopEdge(const fs::path& data, const fs::path& shot) {
  const Ran ran = RunGameFiles(
      "--headless --seed 1 --screenshot '" + shot.string() + "' --at 1 " + DataDir(data), true);
  EXPECT_NE(ran.status, -1) << ran.err;
  const engine::Image image = engine::Image::Load(shot);
  std::vector<engine::Color> edge;
  for (int x = 1; x < image.width(); x += image.width() / 8) edge.push_back(image.PixelAt(x, 2));
  return edge;
}

bool IsNoticeRed(engine::Color c) {
  return c.r > 0.4f && c.g < 0.2f && c.b < 0.2f;
}

TEST_F(GameFilesTest, ThePlayerIsToldOnScreenWhenProgressCannotBeSaved) {
  fs::create_directory(data);
  GiveToPlayer(data);
  const std::vector<engine::Color> saved = TopEdge(data, folder / "saved.png");
  ASSERT_FALSE(saved.empty());
  EXPECT_FALSE(std::all_of(saved.begin(), saved.end(), IsNoticeRed)) << "a notice with no cause";
  fs::remove_all(data);
  fs::create_directory(data);
  GiveToPlayer(data);
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
  const std::vector<engine::Color> unsaved = TopEdge(data, folder / "unsaved.png");
  ASSERT_FALSE(unsaved.empty());
  EXPECT_TRUE(std::all_of(unsaved.begin(), unsaved.end(), IsNoticeRed));
}

}  // namespace
