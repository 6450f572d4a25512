#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"

using namespace engine;

namespace {

TEST(FrameHookTest, AHookMayAddHooks) {
  // A UI callback run from the input hook may be the first to need another layer's hook.
  World world;
  std::vector<std::string> log;
  // Two references: small enough to be stored inside the hook list itself.
  world.AddFrameHook(FramePhase::PollInput, [&world, &log] {
    for (int i = 0; i < 16; ++i) {
      world.AddFrameHook(FramePhase::AfterLateUpdate, [&log] { log.push_back("tween"); });
    }
    log.push_back("input");  // its captures are still there after the list grew
  });
  world.Frame();
  ASSERT_EQ(log.size(), 17u);
  EXPECT_EQ(log.front(), "input");
  EXPECT_EQ(log.back(), "tween") << "hooks added early in a frame run later in it";
}

}  // namespace
