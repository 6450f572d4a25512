#include "app/GameLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/device/Paths.h"
#include "platform/render/ScreenCapture.h"

namespace {

struct CaptureCase {
  const char* name;
  std::string screenshot;
  bool capturesFrames;
  bool captures;
};

// The game's own captures (the share card, F12) need a frame someone can see; a headless race
// nobody watches is left without them, since drawing a card is a quarter of such a race's time.
TEST(GameLoopTest, TheGamesCapturesWorkOnlyWhereAFrameCanBeSeen) {
  engine::Paths::SetContentPath(std::filesystem::path(RIDGEFLIP_SOURCE_DIR) / "content");
  const CaptureCase cases[] = {
      {"a headless race nobody watches", "", false, false},
      {"a play script's shots", "", true, true},
      {"a screenshot run", "/tmp/unused.png", false, true},
  };
  for (const CaptureCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameLoopOptions options;
    options.headless = true;
    options.screenshot = c.screenshot;
    options.capturesFrames = c.capturesFrames;
    std::string error;
    auto loop = GameLoop::Open(options, &error);
    ASSERT_NE(loop, nullptr) << error;
    EXPECT_EQ(engine::ScreenCapture::Request([](engine::Image) {}), c.captures);
  }
  EXPECT_FALSE(engine::ScreenCapture::Request([](engine::Image) {})) << "gone with the loop";
  engine::Paths::Reset();
}

}  // namespace
