#include "platform/services/AdOverlayDraw.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/Painter.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/PromotionArt.h"

namespace engine {
namespace {

const Color kBackdrop = Color::Hex(0x0e1424);
const Color kCardFace = Color::Hex(0x1d2b44);
const Color kCardRim = Color::Hex(0x4a6fa5);
const Color kGold = Color::Hex(0xffc83d);
const Color kInk = Color::Hex(0xffffff);
const Color kButton = Color::Hex(0x3fae49);

std::string StatusText(const FullScreenAd& ad) {
  const int secondsLeft = int(std::ceil(AdOverlay::SecondsLeft()));
  if (ad.format == AdFormat::Rewarded) {
    return secondsLeft > 0 ? "Reward in " + std::to_string(secondsLeft) : "Reward earned";
  }
  return secondsLeft > 0 ? "Close in " + std::to_string(secondsLeft) : "";
}

// Name, kind, price and the garage button, down the right side of the card.
void DrawDetails(Painter& painter, Rect r, const HousePromotion& promotion) {
  const float unit = r.h / 10;
  float y = r.y + unit * 0.9f;
  const char* kicker = promotion.rider ? "NEW RIDER" : "NEW RIDE";
  painter.DrawText(kicker, {r.x, y}, unit * 0.55f, kGold, TextAlign::Left, true);
  y += unit * 0.95f;
  const float nameSize = FittedTextSize(painter, promotion.name, unit * 1.25f, r.w, true);
  painter.DrawText(promotion.name, {r.x, y}, nameSize, kInk, TextAlign::Left, true);
  y += nameSize * 1.35f;
  painter.DrawText("In the Ridgeflip garage now", {r.x, y}, unit * 0.5f, kInk.WithAlpha(0.75f));
  y += unit * 1.3f;
  if (promotion.coins > 0) DrawCoinPrice(painter, {r.x, y}, unit * 0.95f, promotion.coins, kGold);

  const Rect button{r.x, r.y + r.h - unit * 2.4f, std::min(r.w, unit * 6), unit * 1.35f};
  painter.FillRoundedRect({button.x, button.y + unit * 0.12f, button.w, button.h}, button.h * 0.3f,
                          kButton.Scaled(0.6f));
  painter.FillRoundedRect(button, button.h * 0.3f, kButton);
  const float label = unit * 0.58f;
  painter.DrawText("GET IT NOW", {button.x + button.w / 2, button.y + (button.h - label) / 2},
                   label, kInk, TextAlign::Center, true);
}

void DrawCloseButton(Painter& painter, Rect button) {
  const Vec2 centre{button.x + button.w / 2, button.y + button.h / 2};
  painter.FillCircle(centre, button.w / 2, kInk.WithAlpha(0.92f));
  const float arm = button.w * 0.2f;
  const Color cross = kBackdrop;
  painter.Line({centre.x - arm, centre.y - arm}, {centre.x + arm, centre.y + arm}, button.w * 0.09f,
               cross);
  painter.Line({centre.x + arm, centre.y - arm}, {centre.x - arm, centre.y + arm}, button.w * 0.09f,
               cross);
}

}  // namespace

void DrawAdOverlay(Painter& painter) {
  const FullScreenAd* ad = AdOverlay::Showing();
  if (!ad) return;
  const Vec2 size = painter.size();
  const float unit = size.y / 20;
  FillVerticalGradient(painter, {0, 0, size.x, size.y}, Color::Hex(0x1b2a4a), kBackdrop);

  // The card: the product on the left, what it is and costs on the right.
  const float cardW = std::min(size.x * 0.86f, size.y * 1.55f);
  const float cardH = std::min(size.y * 0.64f, cardW * 0.5f);
  const Rect card{(size.x - cardW) / 2, (size.y - cardH) / 2, cardW, cardH};
  const float radius = cardH * 0.06f;
  painter.FillRoundedRect({card.x, card.y + unit * 0.3f, card.w, card.h}, radius,
                          Color::Hex(0x000000, 0.35f));
  painter.FillRoundedRect(card, radius, kCardRim);
  const float rim = std::max(2.0f, cardH * 0.015f);
  const Rect face{card.x + rim, card.y + rim, card.w - 2 * rim, card.h - 2 * rim};
  painter.FillRoundedRect(face, radius - rim, kCardFace);
  const float inset = cardH * 0.05f;
  const Rect picture{face.x + inset, face.y + inset, face.w * 0.52f, face.h - 2 * inset};
  DrawProductPicture(painter, picture, ad->promotion);
  DrawAdMark(painter, {picture.x + inset * 0.5f, picture.y + inset * 0.5f}, unit * 0.85f);
  const float detailsX = picture.x + picture.w + inset * 1.4f;
  DrawDetails(painter, {detailsX, face.y + inset, face.x + face.w - inset - detailsX, picture.h},
              ad->promotion);

  std::string corner = "Ad - " + ad->network;
  if (ad->test) corner += " - test ad";
  painter.DrawText(corner, {unit * 0.5f, size.y - unit * 1.1f}, unit * 0.55f,
                   kInk.WithAlpha(0.55f));
  painter.DrawText(StatusText(*ad), {size.x / 2, card.y + card.h + unit * 0.9f}, unit * 0.7f,
                   kInk.WithAlpha(0.8f), TextAlign::Center);
  if (AdOverlay::CanClose()) DrawCloseButton(painter, AdOverlay::CloseButtonRect(size));
}

}  // namespace engine
