#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Image.h"
#include "platform/render/SoftwareCanvas.h"
#include "platform/services/AdBannerDraw.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/AdOverlayDraw.h"
#include "platform/services/AdServer.h"
#include "platform/services/AdTestLoop.h"
#include "platform/services/BannerView.h"

namespace {

using namespace engine;

const Color kScene = Color::Hex(0x204080);

Color DrawnAt(SoftwareCanvas& canvas, Vec2 point) {
  return canvas.Read().PixelAt(int(point.x), int(point.y));
}

class AdDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AdServer::Configure({AdFillMode::Fill, 1, 1, {}, {{"Vehicle 4", 10000, {}, std::nullopt}}});
    AdServer::AttachTo(world);
  }
  // The game's frame with the ads drawn over it.
  void Draw() {
    Painter& p = canvas.painter();
    p.Clear(kScene);
    DrawAdBanners(p);
    DrawAdOverlay(p);
    p.Flush();
  }
  World world;
  SoftwareCanvas canvas{640, 360};
};

TEST_F(AdDrawTest, TheOverlayCoversTheGameAndItsCloseButtonAppearsWhenItMayBeUsed) {
  AdOverlay::Open({AdFormat::Interstitial, "Network B", {"Vehicle 4", 10000, {}, std::nullopt}, false, nullptr});
  const Rect button = AdOverlay::CloseButtonRect(canvas.painter().size());
  const Vec2 buttonEdge{button.x + button.w / 2, button.y + 2};
  Draw();
  EXPECT_FALSE(Near(DrawnAt(canvas, {3, 300}), kScene)) << "the game is covered";
  const Color withoutButton = DrawnAt(canvas, buttonEdge);
  RunFor(world, 2);
  Draw();
  EXPECT_FALSE(Near(DrawnAt(canvas, buttonEdge), withoutButton));
  AdOverlay::Close();
  Draw();
  EXPECT_TRUE(Near(DrawnAt(canvas, {3, 300}), kScene));
}

TEST_F(AdDrawTest, BannersAreDrawnInTheirSlotsOnlyOnceLoaded) {
  BannerView box("m", AdSize::MediumRectangle, AdPosition::TopRight);
  box.Load();
  Draw();
  const Rect slot = box.RectOn(canvas.painter().size());
  const Vec2 inside{slot.x + 3, slot.y + slot.h - 3};
  EXPECT_TRUE(Near(DrawnAt(canvas, inside), kScene));
  RunFor(world, 1);
  Draw();
  EXPECT_FALSE(Near(DrawnAt(canvas, inside), kScene));
  EXPECT_TRUE(Near(DrawnAt(canvas, {slot.x - 3, slot.y + 3}), kScene)) << "left of the slot";
  EXPECT_TRUE(Near(DrawnAt(canvas, {slot.x + 3, slot.y + slot.h + 3}), kScene)) << "below it";
}

}  // namespace
