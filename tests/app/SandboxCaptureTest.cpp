#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "RunGame.h"
#include "TestFolder.h"
#include "platform/render/Image.h"

using namespace engine;

namespace {

class SandboxCaptureTest : public ::testing::Test {
 protected:
  TestFolder folder;
  const std::filesystem::path dir = folder.Path();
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
  std::string shot = (dir / "sandbox.png").string();
  ASSERT_EQ(RunGame("--headless --sandbox --seed 1 --screenshot '" + shot +
                    "' --at 1.5 --data-dir '" + dir.string() + "'")
                .status,
            0);
  std::string error;
  Image image = Image::Load(shot, &error);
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

  Color skyTop = Mean(image, 560, 2, 40, 10);
  Color skyLower = Mean(image, 560, 195, 40, 10);
  Color ground = Mean(image, 600, 690, 80, 20);
  EXPECT_GT(skyTop.b, skyTop.r + 0.3f) << "blue sky at the top";
  EXPECT_GT(skyLower.r + skyLower.g, skyTop.r + skyTop.g) << "the sky lightens towards the horizon";
  EXPECT_GT(ground.r, ground.b + 0.15f) << "brown earth at the bottom";
  EXPECT_LT(ground.r + ground.g + ground.b, skyTop.r + skyTop.g + skyTop.b);
}

TEST_F(SandboxCaptureTest, ReportsAScreenshotItCannotWrite) {
  std::string shot = (dir / "missing-folder/sandbox.png").string();
  EXPECT_EQ(RunGame("--headless --sandbox --screenshot '" + shot + "' --at 0.1 --data-dir '" +
                    dir.string() + "'")
                .status,
            1);
  EXPECT_FALSE(std::filesystem::exists(shot));
}
