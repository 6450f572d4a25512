#pragma once

#include "platform/render/Painter.h"
#include "platform/services/HousePromotion.h"

namespace engine {

/// The pieces every house ad is drawn from, so the full-screen card and the banners look alike.

/// The product in a showroom: a sky over a strip of ground, the vehicle standing on it side-on
/// or the rider's portrait, filling `box`.
void DrawProductPicture(Painter& painter, Rect box, const HousePromotion& promotion);
/// The "Ad" mark every promotion carries: a yellow tag `height` pixels tall with its top left
/// corner at `at`. Returns its width.
float DrawAdMark(Painter& painter, Vec2 at, float height);
/// The price: a coin and the number, `height` pixels tall, starting at `at` (top left). Returns
/// its width.
float DrawCoinPrice(Painter& painter, Vec2 at, float height, int coins, Color ink);
/// A rectangle shaded from `top` to `bottom`.
void FillVerticalGradient(Painter& painter, Rect rect, Color top, Color bottom);
/// The largest text size up to `size` at which `text` fits `width`.
float FittedTextSize(Painter& painter, const std::string& text, float size, float width, bool bold);

}  // namespace engine
