#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Image.h"
#include "platform/render/SoftwareCanvas.h"
#include "platform/services/AdBannerDraw.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/AdOverlayDraw.h"
#include "platform/services/AdServer.h"
#include "platform/services/AdTestLoop.h"
#include "platform/services/BannerKeepOut.h"
#include "platform/services/BannerView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiLayout.h"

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
  AdOverlay::Open({AdFormat::Interstitial,
                   "Network B",
                   {"Vehicle 4", 10000, {}, std::nullopt},
                   false,
                   nullptr});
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

// Whether any pixel of `area` (sampled every 2 pixels) has the colour.
bool Shows(const Image& image, Rect area, Color color) {
  for (int y = int(area.y); y < int(area.y + area.h); y += 2) {
    for (int x = int(area.x); x < int(area.x + area.w); x += 2) {
      if (Near(image.PixelAt(x, y), color)) return true;
    }
  }
  return false;
}

const Color kMagenta = Color::Hex(0xff00ff);
const Color kAdMark = Color::Hex(0xffc83d);

TEST_F(AdDrawTest, TheCardShowsTheProductAndTheAdMark) {
  HousePromotion vehicle{"Magenta Bike", 2000, {}, std::nullopt};
  vehicle.vehicle = {
      {ArtPart::Kind::Polygon, {{-1, 0}, {1, 0}, {1, 0.8f}, {-1, 0.8f}}, {}, 0, kMagenta}};
  RiderLook look;
  look.helmet = kMagenta;
  HousePromotion rider{"Magenta Rider", 1500, {}, look};
  const Rect pictureSide{0, 0, 320, 360};
  for (const HousePromotion& promotion : {vehicle, rider}) {
    SCOPED_TRACE(promotion.name);
    AdOverlay::Open({AdFormat::Interstitial, "Network B", promotion, false, nullptr});
    Draw();
    const Image image = canvas.Read();
    EXPECT_TRUE(Shows(image, pictureSide, kMagenta)) << "the product's picture";
    EXPECT_TRUE(Shows(image, pictureSide, kAdMark)) << "the Ad mark beside it";
    AdOverlay::Reset();
  }
}

struct PlaceCase {
  const char* name;
  Vec2 screen;
  AdSize size;
  std::vector<Rect> keepOut;
  std::optional<Rect> placed;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
  *out << c.name;
}

// The result panel as the race screens place it, beside the big banner: 640 x 680 canvas units
// 24 from the left edge, the canvas following the screen's height (720 units).
Rect ResultPanelOn(Vec2 screen) {
  const float unit = screen.y / 720;
  return {24 * unit, 20 * unit, 640 * unit, 680 * unit};
}

const PlaceCase kPlaceCases[] = {
    {"NothingToKeepClear", {1280, 720}, AdSize::MediumRectangle, {}, Rect{680, 0, 600, 500}},
    {"APanelBesideTheSlotOnAWideScreen",
     {1280, 720},
     AdSize::MediumRectangle,
     {ResultPanelOn({1280, 720})},
     Rect{680, 0, 600, 500}},
    {"APanelReachingUnderTheSlotShrinksIt",
     {1280, 800},
     AdSize::MediumRectangle,
     {ResultPanelOn({1280, 800})},
     Rect{1280 - 533.333f, 0, 533.333f, 444.444f}},
    {"AStripShrinksAboveAPanelAtTheTopEdge",
     {1280, 720},
     AdSize::Banner,
     {{500, 50, 280, 300}},
     Rect{480, 0, 320, 50}},
    {"NoRoomLeavesItOut", {1280, 720}, AdSize::MediumRectangle, {{0, 0, 1280, 720}}, std::nullopt},
};

class BannerPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(BannerPlaceTest, ABannerKeepsClearOfThePanelsBesideIt) {
  const PlaceCase& c = GetParam();
  BannerView banner("b", c.size, c.size == AdSize::Banner ? AdPosition::Top : AdPosition::TopRight);
  const std::optional<Rect> placed = banner.PlaceOn(c.screen, c.keepOut);
  ASSERT_EQ(placed.has_value(), c.placed.has_value());
  if (!placed) return;
  EXPECT_NEAR(placed->x, c.placed->x, 0.01f);
  EXPECT_NEAR(placed->y, c.placed->y, 0.01f);
  EXPECT_NEAR(placed->w, c.placed->w, 0.01f);
  EXPECT_NEAR(placed->h, c.placed->h, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BannerPlaceTest, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdDrawTest, ABannerIsNotDrawnOverAnActivePanelThatKeepsItOut) {
  SoftwareCanvas tall{640, 400};
  const Vec2 screenBefore = Canvas::ScreenSize();
  Canvas::SetScreenSize({640, 400});
  GameObject* ui = CreateCanvas({.matchWidthOrHeight = 1});
  GameObject* panel = CreateUiObject("panel", ui, RectDef::At({0, 0.5f}, {640, 680}, {24, 0}));
  panel->AddComponent<BannerKeepOut>();
  BannerView box("m", AdSize::MediumRectangle, AdPosition::TopRight);
  box.Load();
  RunFor(world, 1);
  const Rect onScreen = Locate(*panel)->ScreenBounds();
  const auto draw = [&] {
    Painter& p = tall.painter();
    p.Clear(kScene);
    DrawAdBanners(p);
    p.Flush();
    return tall.Read();
  };
  Image image = draw();
  EXPECT_FALSE(Shows(image, onScreen, Color::Hex(0xffffff))) << "nothing of the banner on it";
  EXPECT_TRUE(Shows(image, {onScreen.x + onScreen.w, 0, 640 - onScreen.x - onScreen.w, 40},
                    Color::Hex(0xffffff)))
      << "the banner beside it";
  panel->SetActive(false);
  image = draw();
  EXPECT_TRUE(Shows(image, onScreen, Color::Hex(0xffffff))) << "its full slot once it is gone";
  Canvas::SetScreenSize(screenBefore);
}

}  // namespace
