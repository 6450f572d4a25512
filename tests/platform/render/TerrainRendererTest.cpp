#include <gtest/gtest.h>

#include <vector>

#include "SoftwareCanvas.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Affine2.h"
#include "platform/render/Renderer.h"
#include "platform/render/TerrainRenderer.h"

using namespace engine;

namespace {

constexpr Color kBackground{1, 0, 1, 1};

// Metres to pixels, y up in the world: 10 pixels a metre, the world's origin at pixel (0, 60).
constexpr Affine2 kUpright{10, 0, 0, -10, 0, 60};

// Draws a ground whose surface rises and falls across the canvas and goes down past its bottom.
Image DrawGround(World& world, SoftwareCanvas& canvas, const Affine2& toScreen,
                 float pixelsPerMetre = 10) {
  auto* ground = world.CreateObject("Ground")->AddComponent<TerrainRenderer>();
  ground->color = Color::Hex(0x6b8f3a);
  ground->SetSurface({{-2, 1}, {4, 4}, {9, 0.5f}, {15, 3}, {22, 1.5f}}, 20);
  Painter& p = canvas.painter();
  p.Clear(kBackground);
  RenderContext context{p, p.size(), {}, pixelsPerMetre};
  ground->Draw(context, toScreen);
  p.Flush();
  return canvas.Read();
}

}  // namespace

TEST(TerrainRenderer, FillsItsBodyFromTheSurfaceToTheBottom) {
  World world;
  SoftwareCanvas canvas(200, 100);
  auto* probe = world.CreateObject("Probe")->AddComponent<TerrainRenderer>();
  probe->SetSurface({{-2, 1}, {4, 4}, {9, 0.5f}, {15, 3}, {22, 1.5f}}, 20);
  Image image = DrawGround(world, canvas, kUpright);
  Color deepest{};
  for (int x = 0; x < 200; x += x < 198 ? 3 : 1) {  // the last column too
    // A row or two under the surface line, down to the canvas' bottom edge: body, no holes.
    int surface = int(60 - 10 * probe->HeightAt(float(x) / 10)) + 2;
    for (int y = std::max(surface, 0); y < 100; ++y) {
      ASSERT_FALSE(Near(image.PixelAt(x, y), kBackground)) << "hole at " << x << ", " << y;
    }
    // Above the surface nothing is drawn.
    if (surface > 3) {
      EXPECT_TRUE(Near(image.PixelAt(x, surface - 4), kBackground)) << x;
    }
    // The deepest band is one colour wherever it shows.
    Color bottom = image.PixelAt(x, 99);
    if (x == 0) deepest = bottom;
    EXPECT_TRUE(Near(bottom, deepest, 0.004f)) << "bottom row at " << x;
  }
}

TEST(TerrainRenderer, FillsItsBodySeenUpsideDownToo) {
  // The camera tool can turn the view; a mirrored view draws the same body, mirrored.
  World world;
  SoftwareCanvas canvas(200, 100);
  Image upright = DrawGround(world, canvas, kUpright);
  Affine2 mirrored{10, 0, 0, 10, 0, 39};  // the upright view turned over: row y is row 99 - y
  Image flipped = DrawGround(world, canvas, mirrored);
  int differ = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      bool a = Near(upright.PixelAt(x, y), kBackground);
      bool b = Near(flipped.PixelAt(x, 99 - y), kBackground);
      if (a != b) ++differ;
    }
  }
  EXPECT_LE(differ, 2 * 200) << "only pixels along the surface line may differ";
}

TEST(TerrainRenderer, ReachesTheLastRowAndColumnOfTheScreen) {
  // SDL's software renderer leaves out the last row and column of a rectangle that ends on the
  // screen's edge: the body's rectangle must reach past it.
  World world;
  SoftwareCanvas canvas(1280, 720);
  Affine2 view{64, 0, 0, -64, 0, 384};
  Image image = DrawGround(world, canvas, view, 64);
  for (int x = 0; x < 1280; x += 7) {
    EXPECT_FALSE(Near(image.PixelAt(x, 719), kBackground)) << "bottom row at " << x;
  }
  for (int y = 400; y < 720; y += 7) {
    EXPECT_FALSE(Near(image.PixelAt(1279, y), kBackground)) << "last column at " << y;
  }
}

TEST(TerrainRenderer, NeighboursThatBlendMeetWithoutAStep) {
  // Grass and street meeting at x = 10 (pixel 100), level there.
  auto draw = [](bool blend) {
    World world;
    SoftwareCanvas canvas(200, 100);
    auto* grass = world.CreateObject("Grass")->AddComponent<TerrainRenderer>();
    grass->color = Color::Hex(0x5c8a3a);
    grass->stripColor = Color::Hex(0x86c95a);
    grass->bottomColor = Color::Hex(0x4a3526);
    grass->SetSurface({{-2, 3}, {4, 4}, {10, 3}}, 20);
    auto* street = world.CreateObject("Street")->AddComponent<TerrainRenderer>();
    street->color = Color::Hex(0x4d4f55);
    street->stripColor = Color::Hex(0x74777e);
    street->bottomColor = Color::Hex(0x2e2f33);
    street->SetSurface({{10, 3}, {16, 2}, {22, 3}}, 20);
    if (blend) {
      grass->BlendInto(TerrainRenderer::End::End, *street, 3);
      street->BlendInto(TerrainRenderer::End::Start, *grass, 3);
    }
    Painter& p = canvas.painter();
    p.Clear(kBackground);
    RenderContext context{p, p.size(), {}, 10};
    grass->Draw(context, kUpright);
    street->Draw(context, kUpright);
    p.Flush();
    return canvas.Read();
  };
  // Rows through the strip, the layers and the deepest band, just under the surface at pixel 30.
  const int rows[] = {32, 40, 50, 60, 75, 95};
  auto largestStep = [&](const Image& image) {
    float step = 0;
    for (int y : rows) {
      Color l = image.PixelAt(99, y), r = image.PixelAt(100, y);
      step = std::max({step, std::abs(l.r - r.r), std::abs(l.g - r.g), std::abs(l.b - r.b)});
    }
    return step;
  };
  EXPECT_GT(largestStep(draw(false)), 0.1f) << "the two looks differ plainly side by side";
  EXPECT_LT(largestStep(draw(true)), 0.012f) << "blended, they meet in one colour";
  // Away from the join each keeps its own look.
  Image blended = draw(true), plain = draw(false);
  for (int y : rows) {
    EXPECT_TRUE(Near(blended.PixelAt(2, y), plain.PixelAt(2, y), 0.03f)) << y;
    EXPECT_TRUE(Near(blended.PixelAt(197, y), plain.PixelAt(197, y), 0.03f)) << y;
  }
}
