#include "platform/services/AdBannerDraw.h"

#include <algorithm>

#include "platform/render/Painter.h"
#include "platform/services/BannerKeepOut.h"
#include "platform/services/BannerView.h"
#include "platform/services/PromotionArt.h"

namespace engine {
namespace {

const Color kFace = Color::Hex(0xffffff);
const Color kRim = Color::Hex(0xd9dee6);
const Color kText = Color::Hex(0x1d2b44);
const Color kPrice = Color::Hex(0xb07a00);
const Color kButton = Color::Hex(0x3fae49);

void Button(Painter& painter, Rect r, const char* label) {
  painter.FillRoundedRect(r, r.h * 0.3f, kButton);
  const float text = FittedTextSize(painter, label, r.h * 0.5f, r.w * 0.85f, true);
  painter.DrawText(label, {r.x + r.w / 2, r.y + (r.h - text) / 2}, text, kFace, TextAlign::Center,
                   true);
}

// A strip: the picture on the left, name and price, a button on the right.
void DrawStrip(Painter& painter, Rect r, const HousePromotion& promotion) {
  const float pad = r.h * 0.1f;
  const Rect picture{r.x + pad, r.y + pad, r.h * 1.5f, r.h - 2 * pad};
  DrawProductPicture(painter, picture, promotion);
  DrawAdMark(painter, {picture.x + pad * 0.4f, picture.y + pad * 0.4f}, r.h * 0.26f);
  const Rect button{r.x + r.w - pad - r.h * 1.3f, r.y + r.h * 0.27f, r.h * 1.3f, r.h * 0.46f};
  Button(painter, button, "GET");
  const float textX = picture.x + picture.w + pad * 1.5f;
  const float room = button.x - pad - textX;
  const float name = FittedTextSize(painter, promotion.name, r.h * 0.34f, room, true);
  painter.DrawText(promotion.name, {textX, r.y + r.h * 0.14f}, name, kText, TextAlign::Left, true);
  if (promotion.coins > 0) {
    DrawCoinPrice(painter, {textX, r.y + r.h * 0.56f}, r.h * 0.3f, promotion.coins, kPrice);
  }
}

// A medium rectangle: the picture on top, name and price under it, a button along the bottom.
void DrawBox(Painter& painter, Rect r, const HousePromotion& promotion) {
  const float pad = r.w * 0.04f;
  const Rect picture{r.x + pad, r.y + pad, r.w - 2 * pad, r.h * 0.5f};
  DrawProductPicture(painter, picture, promotion);
  DrawAdMark(painter, {picture.x + pad * 0.5f, picture.y + pad * 0.5f}, r.h * 0.08f);
  float y = picture.y + picture.h + pad * 0.8f;
  const float name = FittedTextSize(painter, promotion.name, r.h * 0.09f, r.w - 2 * pad, true);
  painter.DrawText(promotion.name, {r.x + pad, y}, name, kText, TextAlign::Left, true);
  y += name * 1.3f;
  if (promotion.coins > 0) {
    DrawCoinPrice(painter, {r.x + pad, y}, r.h * 0.075f, promotion.coins, kPrice);
  }
  Button(painter, {r.x + pad, r.y + r.h - pad - r.h * 0.12f, r.w - 2 * pad, r.h * 0.12f},
         "GET IT NOW");
}

}  // namespace

void DrawAdBanners(Painter& painter) {
  const Vec2 screen = painter.size();
  const std::vector<Rect> keepOut = BannerKeepOut::ScreenRects();
  for (const BannerView* banner : BannerView::Visible()) {
    const std::optional<Rect> placed = banner->PlaceOn(screen, keepOut);
    if (!placed) continue;
    const Rect r = *placed;
    const float rim = std::max(1.0f, r.h * (banner->size() == AdSize::Banner ? 0.03f : 0.008f));
    painter.FillRoundedRect(r, rim * 4, kRim);
    painter.FillRoundedRect({r.x + rim, r.y + rim, r.w - 2 * rim, r.h - 2 * rim}, rim * 3, kFace);
    if (banner->size() == AdSize::Banner) {
      DrawStrip(painter, r, banner->promotion());
    } else {
      DrawBox(painter, r, banner->promotion());
    }
  }
}

}  // namespace engine
