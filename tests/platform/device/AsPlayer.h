#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Permissions don't hold for root, and tests may run as root: `AsPlayer` runs `body` in a child
// process that, under root, has become an ordinary user (nobody), so a file's mode means what it
// means for a player. The child's failures are the test's.
inline constexpr uid_t kPlayerUid = 65534;
inline constexpr gid_t kPlayerGid = 65534;

inline void AsPlayer(const std::function<void()>& body) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << "fork failed";
  if (child == 0) {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kPlayerGid) != 0 || ::setuid(kPlayerUid) != 0)) {
      _exit(2);
    }
    body();
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child did not end normally";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's failures are printed above";
}
