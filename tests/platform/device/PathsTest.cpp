#include <gtest/gtest.h>
#include <stdlib.h>

#include "TestFolder.h"
#include "platform/device/Paths.h"

namespace {

using engine::Paths;
namespace fs = std::filesystem;

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name(name) {
    if (const char* old = getenv(name)) previous = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }

 private:
  const char* name;
  std::optional<std::string> previous;
};

TEST(PathsTest, PersistentFolderFollowsXdgThenHomeAndIsCreated) {
  TestFolder folder;
  Paths::Reset();
  {
    ScopedEnv xdg("XDG_DATA_HOME", (folder / "xdg").c_str());
    EXPECT_EQ(Paths::PersistentDataPath(), folder / "xdg" / "ridgeflip");
    EXPECT_TRUE(fs::is_directory(folder / "xdg" / "ridgeflip"));
  }
  Paths::Reset();
  {
    ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
    ScopedEnv home("HOME", folder.Path().c_str());
    EXPECT_EQ(Paths::PersistentDataPath(), folder / ".local" / "share" / "ridgeflip");
  }
  Paths::SetPersistentDataPath(folder / "chosen" / "deep");
  EXPECT_EQ(Paths::PersistentDataPath(), folder / "chosen" / "deep");
  EXPECT_TRUE(fs::is_directory(folder / "chosen" / "deep"));
  Paths::SetContentPath(folder / "content");
  Paths::SetTemporaryPath(folder / "tmp");
  EXPECT_EQ(Paths::ContentPath(), folder / "content");
  EXPECT_EQ(Paths::TemporaryPath(), folder / "tmp");
  Paths::Reset();
}

TEST(PathsTest, WithoutHomeThereIsNoPersistentFolderRatherThanASharedOne) {
  TestFolder folder;
  Paths::Reset();
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    ScopedEnv tmp("TMPDIR", folder.Path().c_str());
    EXPECT_EQ(Paths::PersistentDataPath(), fs::path());
    EXPECT_TRUE(fs::is_empty(folder.Path())) << "a folder made in the shared temporary folder";
  }
  Paths::Reset();
}

TEST(PathsTest, ThrowawayFilesGoToThePlayersOwnCacheFolder) {
  TestFolder folder;
  Paths::Reset();
  {
    ScopedEnv xdg("XDG_CACHE_HOME", (folder / "cache").c_str());
    EXPECT_EQ(Paths::TemporaryPath(), folder / "cache" / "ridgeflip");
    EXPECT_EQ(fs::status(folder / "cache" / "ridgeflip").permissions() & fs::perms::all,
              fs::perms::owner_all);
  }
  Paths::Reset();
  {
    ScopedEnv xdg("XDG_CACHE_HOME", nullptr);
    ScopedEnv home("HOME", folder.Path().c_str());
    EXPECT_EQ(Paths::TemporaryPath(), folder / ".cache" / "ridgeflip");
  }
  Paths::Reset();
  {
    ScopedEnv xdg("XDG_CACHE_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    ScopedEnv tmp("TMPDIR", (folder / "shared").c_str());
    fs::create_directories(folder / "shared");
    EXPECT_EQ(Paths::TemporaryPath(), folder / "shared");
  }
  Paths::Reset();
}

TEST(PathsTest, ThePersistentFolderIsThePlayersAlone) {
  TestFolder folder;
  Paths::SetPersistentDataPath(folder / "share" / "ridgeflip");
  const fs::path data = Paths::PersistentDataPath();
  EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
  Paths::Reset();
}

}  // namespace
