#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <set>

#include "platform/render/Image.h"
#include "scenes/SandboxRunner.h"

using namespace engine;

namespace {

class SandboxCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ridgeflip-sandbox-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

// Mean colour of a block of pixels.
Color Mean(const Image& image, int x0, int y0, int w, int h) {
  Color sum{0, 0, 0, 0};
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      Color c = image.PixelAt(x, y);
      sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
    }
  }
  float n = float(w * h);
  return {sum.r / n, sum.g / n, sum.b / n, 1};
}

}  // namespace

TEST_F(SandboxCaptureTest, HeadlessScreenshotShowsTheScene) {
  SandboxOptions options;
  options.headless = true;
  options.screenshot = (dir / "sandbox.png").string();
  options.atSeconds = 1.5;
  ASSERT_EQ(RunSandbox(options), 0);
  std::string error;
  Image image = Image::Load(options.screenshot, &error);
  ASSERT_FALSE(image.empty()) << error;
  EXPECT_EQ(image.width(), 1280);
  EXPECT_EQ(image.height(), 720);

  std::set<uint32_t> colours;
  for (int y = 0; y < 720; y += 4) {
    for (int x = 0; x < 1280; x += 4) {
      Color c = image.PixelAt(x, y);
      colours.insert(uint32_t(c.r * 255) << 16 | uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255));
    }
  }
  EXPECT_GT(colours.size(), 100u) << "a picture, not a flat fill";

  Color skyTop = Mean(image, 980, 2, 40, 10);
  Color skyLower = Mean(image, 980, 195, 40, 10);
  Color ground = Mean(image, 600, 690, 80, 20);
  EXPECT_GT(skyTop.b, skyTop.r + 0.3f) << "blue sky at the top";
  EXPECT_GT(skyLower.r + skyLower.g, skyTop.r + skyTop.g) << "the sky lightens towards the horizon";
  EXPECT_GT(ground.r, ground.b + 0.15f) << "brown earth at the bottom";
  EXPECT_LT(ground.r + ground.g + ground.b, skyTop.r + skyTop.g + skyTop.b);
}

TEST_F(SandboxCaptureTest, ReportsAScreenshotItCannotWrite) {
  SandboxOptions options;
  options.headless = true;
  options.screenshot = (dir / "missing-folder/sandbox.png").string();
  options.atSeconds = 0.1;
  EXPECT_EQ(RunSandbox(options), 1);
  EXPECT_FALSE(std::filesystem::exists(options.screenshot));
}
