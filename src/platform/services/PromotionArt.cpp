#include "platform/services/PromotionArt.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/render/Affine2.h"
#include "platform/render/IconArt.h"

namespace engine {
namespace {

// The sky and the ground of the menu's hills, so the showroom reads as the game's world.
const Color kSkyTop = Color::Hex(0x3b8ad9);
const Color kSkyBottom = Color::Hex(0xd2ecf4);
const Color kGrass = Color::Hex(0x86c95a);
const Color kDirt = Color::Hex(0xa06c45);

// The vehicle standing on the ground line `groundY`, centred across `box`.
void DrawVehicle(Painter& painter, Rect box, float groundY, const std::vector<ArtPart>& parts) {
  const Bounds b = ArtBounds(parts);
  const Vec2 size = b.max - b.min;
  const float scale = std::min(box.w * 0.7f / size.x, (groundY - box.y) * 0.7f / size.y);
  // Metres (y up) to pixels (y down), the lowest point on the ground.
  const Affine2 map{scale,
                    0,
                    0,
                    -scale,
                    box.x + box.w / 2 - (b.min.x + size.x / 2) * scale,
                    groundY + b.min.y * scale};
  // Its shadow on the ground.
  const float shadowW = size.x * scale * 0.5f;
  painter.FillRoundedRect({box.x + box.w / 2 - shadowW, groundY - 3, shadowW * 2, 8}, 4,
                          Color::Hex(0x000000, 0.22f));
  DrawArt(painter, parts, map);
}

}  // namespace

void FillVerticalGradient(Painter& painter, Rect r, Color top, Color bottom) {
  const Vec2 tl{r.x, r.y}, tr{r.x + r.w, r.y}, bl{r.x, r.y + r.h}, br{r.x + r.w, r.y + r.h};
  const std::array<Vertex, 6> v{{{tl, top, {}},
                                 {tr, top, {}},
                                 {br, bottom, {}},
                                 {tl, top, {}},
                                 {br, bottom, {}},
                                 {bl, bottom, {}}}};
  painter.FillTriangles(v);
}

float FittedTextSize(Painter& painter, const std::string& text, float size, float width,
                     bool bold) {
  const float measured = painter.MeasureText(text, size, bold).x;
  return measured > width ? size * width / measured : size;
}

void DrawProductPicture(Painter& painter, Rect box, const HousePromotion& promotion) {
  painter.PushClip(box);
  const float groundY = box.y + box.h * 0.8f;
  FillVerticalGradient(painter, {box.x, box.y, box.w, groundY - box.y}, kSkyTop, kSkyBottom);
  // A far ridge, then the ground the product stands on.
  const float ridgeTop = box.y + box.h * 0.58f;
  const std::array<Vec2, 7> ridge{{{box.x, groundY},
                                   {box.x, ridgeTop + box.h * 0.08f},
                                   {box.x + box.w * 0.22f, ridgeTop},
                                   {box.x + box.w * 0.5f, ridgeTop + box.h * 0.1f},
                                   {box.x + box.w * 0.78f, ridgeTop - box.h * 0.04f},
                                   {box.x + box.w, ridgeTop + box.h * 0.06f},
                                   {box.x + box.w, groundY}}};
  painter.FillPolygon(ridge, Color::Hex(0x8ea7cc));
  painter.FillRect({box.x, groundY, box.w, box.y + box.h - groundY}, kDirt);
  painter.FillRect({box.x, groundY, box.w, box.h * 0.045f}, kGrass);
  if (!promotion.vehicle.empty()) {
    DrawVehicle(painter, box, groundY + 1, promotion.vehicle);
  } else if (promotion.rider) {
    const float side = std::min(box.w, box.h) * 0.78f;
    DrawRiderPortrait(painter, {box.x + (box.w - side) / 2, groundY - side * 1.02f, side, side},
                      *promotion.rider);
  }
  painter.PopClip();
}

float DrawAdMark(Painter& painter, Vec2 at, float height) {
  const float text = height * 0.72f;
  const float width = painter.MeasureText("Ad", text, true).x + height * 0.7f;
  painter.FillRoundedRect({at.x, at.y, width, height}, height * 0.22f, Color::Hex(0xffc83d));
  painter.DrawText("Ad", {at.x + width / 2, at.y + (height - text) / 2}, text, Color::Hex(0x1a1a1a),
                   TextAlign::Center, true);
  return width;
}

float DrawCoinPrice(Painter& painter, Vec2 at, float height, int coins, Color ink) {
  DrawCoinIcon(painter, {at.x, at.y, height, height});
  const std::string number = std::to_string(coins);
  const float text = height * 0.82f;
  painter.DrawText(number, {at.x + height * 1.2f, at.y + (height - text) / 2}, text, ink,
                   TextAlign::Left, true);
  return height * 1.2f + painter.MeasureText(number, text, true).x;
}

}  // namespace engine
