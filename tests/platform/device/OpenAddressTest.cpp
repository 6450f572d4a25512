#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "TestFolder.h"
#include "platform/device/OpenAddress.h"

namespace fs = std::filesystem;

namespace {

// Puts a stand-in xdg-open first on PATH that writes each argument it gets on its own line.
class OpenAddressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream script(dir / "xdg-open");
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
           << (dir / "args").string() << ".tmp\"\nmv \"" << (dir / "args").string() << ".tmp\" \""
           << (dir / "args").string() << "\"\n";
    script.close();
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    oldPath = getenv("PATH");
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
  }
  void TearDown() override { setenv("PATH", oldPath.c_str(), 1); }
  std::vector<std::string> ArgsWritten() {
    for (int i = 0; i < 200 && !fs::exists(dir / "args"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(dir / "args");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  TestFolder folder;
  const fs::path dir = folder.Path();
  std::string oldPath;
};

TEST_F(OpenAddressTest, PassesTheAddressAsOneArgumentNoShellSeesIt) {
  const std::string tricky = "https://example.org/a b;touch pwned$(id)";
  std::vector<std::string> allowed = {tricky};
  ASSERT_TRUE(engine::OpenAddress(tricky, allowed));
  EXPECT_EQ(ArgsWritten(), std::vector<std::string>{tricky});
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(OpenAddressTest, RefusesAddressesTheGameDoesNotKnowOrThatAreNotWebAddresses) {
  std::vector<std::string> allowed = {"https://example.org/game", "file:///etc/passwd"};
  EXPECT_FALSE(engine::OpenAddress("https://example.org/other", allowed));
  EXPECT_FALSE(engine::OpenAddress("file:///etc/passwd", allowed));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fs::exists(dir / "args"));
}

}  // namespace
