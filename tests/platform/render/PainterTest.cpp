#include <gtest/gtest.h>

#include <vector>

#include "SoftwareCanvas.h"
#include "platform/render/Image.h"
#include "platform/render/Painter.h"

using namespace engine;

namespace {
const Color kBlack{0, 0, 0, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
}

TEST(Painter, BatchesShapesIntoFewDrawCalls) {
  SoftwareCanvas canvas(200, 100);
  Painter& p = canvas.painter();
  p.EndFrame();
  for (int i = 0; i < 100; ++i) {
    p.FillCircle({float(i * 2), 50}, 5, kRed);
    const Vec2 tri[3] = {{float(i), 0}, {float(i) + 5, 0}, {float(i), 5}};
    p.FillPolygon(tri, kGreen);
  }
  p.EndFrame();
  EXPECT_EQ(p.drawCallsLastFrame(), 1) << "two hundred opaque shapes, one call";
  p.FillCircle({50, 50}, 5, kRed);
  p.FillCircle({60, 50}, 5, kRed.WithAlpha(0.5f));
  p.FillCircle({70, 50}, 5, kRed);
  p.EndFrame();
  EXPECT_EQ(p.drawCallsLastFrame(), 3) << "blending changes split the batch, order kept";
}

TEST(Painter, FillsNonConvexPolygonsInsideTheirOutline) {
  SoftwareCanvas canvas(100, 100);
  Painter& p = canvas.painter();
  p.Clear(kBlack);
  // A U shape: the notch in the middle stays empty.
  const Vec2 u[8] = {{10, 10}, {30, 10}, {30, 70}, {70, 70},
                     {70, 10}, {90, 10}, {90, 90}, {10, 90}};
  p.FillPolygon(u, kBlue);
  Image image = canvas.Read();
  EXPECT_TRUE(Near(image.PixelAt(20, 50), kBlue));
  EXPECT_TRUE(Near(image.PixelAt(80, 50), kBlue));
  EXPECT_TRUE(Near(image.PixelAt(50, 80), kBlue));
  EXPECT_TRUE(Near(image.PixelAt(50, 40), kBlack)) << "the notch";
  EXPECT_TRUE(Near(image.PixelAt(5, 5), kBlack));
}

TEST(Painter, ClipsToTheIntersectionOfNestedClips) {
  SoftwareCanvas canvas(100, 100);
  Painter& p = canvas.painter();
  p.Clear(kBlack);
  p.PushClip({0, 0, 60, 60});
  p.PushClip({40, 40, 60, 60});
  p.FillCircle({50, 50}, 45, kGreen);
  p.PopClip();
  p.FillRect({0, 0, 10, 10}, kRed);
  p.PopClip();
  p.FillRect({90, 90, 10, 10}, kBlue);
  p.PushClip({200, 200, 10, 10});  // off the canvas: nothing shows
  p.FillRect({0, 0, 100, 100}, kRed);
  p.PopClip();
  Image image = canvas.Read();
  EXPECT_TRUE(Near(image.PixelAt(50, 50), kGreen));
  EXPECT_TRUE(Near(image.PixelAt(30, 50), kBlack)) << "outside the inner clip";
  EXPECT_TRUE(Near(image.PixelAt(70, 50), kBlack)) << "outside the outer clip";
  EXPECT_TRUE(Near(image.PixelAt(5, 5), kRed)) << "back to the outer clip";
  EXPECT_TRUE(Near(image.PixelAt(95, 95), kBlue)) << "no clip at all";
}

TEST(Painter, DrawsAndMeasuresText) {
  SoftwareCanvas canvas(300, 100);
  Painter& p = canvas.painter();
  Vec2 one = p.MeasureText("1", 24);
  Vec2 many = p.MeasureText("111111", 24);
  ASSERT_GT(one.x, 0) << "the DejaVu fonts are found";
  EXPECT_NEAR(many.x, one.x * 6, 1);
  EXPECT_GT(p.MeasureText("WWW", 24, true).x, p.MeasureText("WWW", 24).x) << "bold is wider";
  Vec2 twoLines = p.MeasureText("a\nb", 24);
  EXPECT_GT(twoLines.y, one.y * 1.8f);
  EXPECT_GT(p.MeasureText("Grüße ×2", 20).x, 0) << "UTF-8 text";

  p.Clear(kBlack);
  p.DrawText("00:42:17", {150, 30}, 32, kGreen, TextAlign::Center, true);
  p.Flush();
  Image image = canvas.Read();
  int lit = 0, left = 300, right = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 300; ++x) {
      Color c = image.PixelAt(x, y);
      if (c.g > 0.5f) {
        ++lit;
        left = std::min(left, x), right = std::max(right, x);
        EXPECT_GE(y, 28) << "text hangs below its top edge";
      }
    }
  }
  EXPECT_GT(lit, 200);
  EXPECT_NEAR((left + right) * 0.5f, 150, 4) << "centred";
}

TEST(Painter, DrawsIntoPicturesReadsThemBackAndSettlesThem) {
  SoftwareCanvas canvas(64, 64);
  Painter& p = canvas.painter();
  std::unique_ptr<Texture> picture = p.CreateTarget(16, 16);
  ASSERT_TRUE(picture);
  p.SetTarget(picture.get());
  EXPECT_EQ(p.size(), Vec2(16, 16));
  p.FillRect({0, 0, 8, 16}, kRed);
  p.SetTarget(nullptr);
  EXPECT_EQ(p.size(), Vec2(64, 64));
  p.Clear(kBlue);
  p.DrawTexture(*picture, {0, 0, 64, 64});
  Image image = canvas.Read();
  EXPECT_TRUE(Near(image.PixelAt(10, 30), kRed));
  EXPECT_TRUE(Near(image.PixelAt(50, 30), kBlue)) << "the picture's clear half is transparent";

  // A tint colours the picture; the next plain draw is untinted again.
  p.Clear(kBlack);
  p.DrawTexture(*picture, {0, 0, 32, 64}, {0, 1, 0, 1});
  p.DrawTexture(*picture, {32, 0, 32, 64});
  image = canvas.Read();
  EXPECT_TRUE(Near(image.PixelAt(5, 30), kBlack)) << "red tinted green is black";
  EXPECT_TRUE(Near(image.PixelAt(37, 30), kRed));

  Image part = p.ReadPixels({0, 0, 32, 32});
  EXPECT_EQ(part.width(), 32);
  std::unique_ptr<Texture> captured = p.CreateTexture(part);
  ASSERT_TRUE(captured);
  EXPECT_EQ(captured->width(), 32);

  // OpenGL waits for the frame so far whenever a picture that can still be drawn into is used:
  // a settled copy is an ordinary picture with the same pixels and blending.
  std::unique_ptr<Texture> settled = p.Settled(*picture);
  ASSERT_TRUE(settled);
  EXPECT_EQ(settled->width(), 16);
  int access = -1;
  SDL_QueryTexture(settled->sdl(), nullptr, &access, nullptr, nullptr);
  EXPECT_EQ(access, SDL_TEXTUREACCESS_STATIC);
  p.Clear(kBlue);
  p.DrawTexture(*settled, {0, 0, 64, 64});
  image = canvas.Read();
  EXPECT_TRUE(Near(image.PixelAt(10, 30), kRed));
  EXPECT_TRUE(Near(image.PixelAt(50, 30), kBlue)) << "the clear half stays transparent";

  // Settling again into the last copy of the same size refills it instead of making another.
  p.SetTarget(picture.get());
  p.FillRect({8, 0, 8, 16}, kGreen);
  p.SetTarget(nullptr);
  const Texture* kept = settled.get();
  settled = p.Settled(*picture, std::move(settled));
  ASSERT_EQ(settled.get(), kept);
  p.Clear(kBlue);
  p.DrawTexture(*settled, {0, 0, 64, 64});
  image = canvas.Read();
  EXPECT_TRUE(Near(image.PixelAt(10, 30), kRed));
  EXPECT_TRUE(Near(image.PixelAt(50, 30), kGreen)) << "the refilled copy holds the new pixels";
}
