#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "TestFolder.h"
#include "platform/device/AsPlayer.h"
#include "platform/device/FolderLock.h"

namespace {

using engine::FolderLock;
namespace fs = std::filesystem;

TEST(FolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  TestFolder folder;
  FolderLock first, second;
  std::string fault;
  ASSERT_TRUE(first.Take(folder.Path(), fault)) << fault;
  EXPECT_TRUE(fs::exists(folder / "ridgeflip.lock"));
  EXPECT_FALSE(second.Take(folder.Path(), fault));
  EXPECT_EQ(fault, "another Ridgeflip (process " + std::to_string(::getpid()) +
                       ") is using the data folder " + folder.Path().string() +
                       "; only one game at a time can use a folder");
  first.Release();
  EXPECT_TRUE(second.Take(folder.Path(), fault)) << fault;
}

TEST(FolderLockTest, ALockLeftByAProcessThatDiedIsTaken) {
  TestFolder folder;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FolderLock held;
    std::string fault;
    const char taken = held.Take(folder.Path(), fault) ? 'y' : 'n';
    if (::write(ready[1], &taken, 1) != 1) _exit(1);
    ::pause();  // killed while holding it
    _exit(0);
  }
  char taken = 0;
  ASSERT_EQ(::read(ready[0], &taken, 1), 1);
  ASSERT_EQ(taken, 'y');
  FolderLock lock;
  std::string fault;
  EXPECT_FALSE(lock.Take(folder.Path(), fault)) << "held by the living child";
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_TRUE(lock.Take(folder.Path(), fault)) << fault;
}

TEST(FolderLockTest, AFolderThePlayerCannotUseIsNamed) {
  AsPlayer([] {
    TestFolder own;
    const fs::path data = own / "data";
    fs::create_directory(data);
    fs::permissions(data, fs::perms::none);
    FolderLock lock;
    std::string fault;
    EXPECT_FALSE(lock.Take(data, fault));
    EXPECT_EQ(fault.rfind("cannot use the data folder " + data.string() + ": ", 0), 0u) << fault;
    // Read-only: nothing can be written there, so no lock is needed to keep two games apart.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(lock.Take(data, fault)) << fault;
    fs::permissions(data, fs::perms::owner_all);
  });
}

}  // namespace
