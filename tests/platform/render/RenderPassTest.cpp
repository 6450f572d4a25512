#include <gtest/gtest.h>

#include "SoftwareCanvas.h"
#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Display.h"
#include "platform/render/GeneratedArt.h"
#include "platform/render/RenderPass.h"
#include "scenes/SandboxScene.h"

using namespace engine;

TEST(RenderPass, LeavingOutHiddenGroundLeavesThePictureAlone) {
  DisplayOptions options;
  options.headless = true;
  auto display = Display::Create(options);
  ASSERT_TRUE(display);
  AddGeneratedArt(display->pictures());
  World world(std::make_unique<VirtualClock>());
  RenderPass pass(world, *display);
  BuildSandboxScene(world);
  for (int frame = 0; frame < 1200; frame += 199) {  // across the camera's pan
    while (Time::frameCount() < frame) world.Frame();
    Painter& p = display->painter();
    pass.skipHidden = false;
    pass.DrawWorld(p);
    Image full = p.ReadPixels();
    pass.skipHidden = true;
    pass.DrawWorld(p);
    Image culled = p.ReadPixels();
    int differ = 0;
    for (int y = 0; y < full.height(); ++y) {
      for (int x = 0; x < full.width(); ++x) {
        // Facet edges may shift by a pixel where a piece was cut: shades, not holes.
        if (!Near(full.PixelAt(x, y), culled.PixelAt(x, y), 0.15f)) {
          if (differ++ < 5) ADD_FAILURE() << "frame " << frame << " differs at " << x << ", " << y;
        }
      }
    }
    EXPECT_EQ(differ, 0) << "frame " << frame;
  }
}
