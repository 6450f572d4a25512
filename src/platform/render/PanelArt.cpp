/*
 * Builds buttons, banners and panels from a few flat fills, with sizes taken as shares of the box
 * so the art scales with it. Fills are painted back to front, so their order decides what stays
 * visible. Nothing is kept between calls.
 */
#include "platform/render/PanelArt.h"

#include <algorithm>

namespace engine {

void DrawButton(Painter& painter, Rect box, Color face) {
  float r = std::min(box.w, box.h) * 0.28f;
  float lip = box.h * 0.1f;
  // Base and face are the same size with the base `lip` lower, so only a strip of it shows: a 60
  // px high box gets a 54 px face over 6 px of base.
  painter.FillRoundedRect({box.x, box.y + lip, box.w, box.h - lip}, r, face.Scaled(0.68f));
  painter.FillRoundedRect({box.x, box.y, box.w, box.h - lip}, r, face);
  float inset = box.h * 0.1f;
  painter.FillRoundedRect(
      {box.x + inset, box.y + inset * 0.6f, box.w - 2 * inset, (box.h - lip) * 0.36f}, r * 0.6f,
      Color{1, 1, 1, 0.22f});
}

void DrawBanner(Painter& painter, Rect box, Color color) {
  // In a 300 × 50 box `tail` is 30 and `drop` 10: the front strip covers x 30 to 270 and y 0 to
  // 40, and each end reaches 48 px inward, 18 px of it behind the strip.
  float tail = box.w * 0.1f, drop = box.h * 0.2f;
  Color back = color.Scaled(0.7f), fold = color.Scaled(0.5f);
  float top = box.y + drop, bottom = box.y + box.h;
  // The ends, behind and lower, notched.
  const Vec2 left[5] = {{box.x, top},
                        {box.x + tail * 1.6f, top},
                        {box.x + tail * 1.6f, bottom},
                        {box.x, bottom},
                        {box.x + tail * 0.55f, (top + bottom) * 0.5f}};
  const Vec2 right[5] = {{box.x + box.w, top},
                         {box.x + box.w - tail * 0.55f, (top + bottom) * 0.5f},
                         {box.x + box.w, bottom},
                         {box.x + box.w - tail * 1.6f, bottom},
                         {box.x + box.w - tail * 1.6f, top}};
  painter.FillPolygon(left, back);
  painter.FillPolygon(right, back);
  // Each fold hangs from the strip's lower edge down to the inner bottom corner of an end, joining
  // the two depths.
  const Vec2 foldL[3] = {{box.x + tail, bottom - drop},
                         {box.x + tail * 1.6f, bottom},
                         {box.x + tail * 1.6f, bottom - drop}};
  const Vec2 foldR[3] = {{box.x + box.w - tail, bottom - drop},
                         {box.x + box.w - tail * 1.6f, bottom - drop},
                         {box.x + box.w - tail * 1.6f, bottom}};
  painter.FillPolygon(foldL, fold);
  painter.FillPolygon(foldR, fold);
  painter.FillRect({box.x + tail, box.y, box.w - 2 * tail, box.h - drop}, color);
  painter.FillRect({box.x + tail, box.y, box.w - 2 * tail, (box.h - drop) * 0.18f},
                   color.Scaled(1.15f));
  painter.FillRect(
      {box.x + tail, box.y + (box.h - drop) * 0.82f, box.w - 2 * tail, (box.h - drop) * 0.18f},
      color.Scaled(0.88f));
}

void DrawPanel(Painter& painter, Rect box, Color color) {
  float r = std::min(box.w, box.h) * 0.08f;
  float rim = std::max(2.0f, std::min(box.w, box.h) * 0.025f);
  // The first fill covers the whole box and the inset one leaves the rim: at 400 × 200 the rim is
  // 5 px and the radii are 16 and 13.5.
  painter.FillRoundedRect(box, r, color.Scaled(1.6f).WithAlpha(color.a));
  painter.FillRoundedRect({box.x + rim, box.y + rim, box.w - 2 * rim, box.h - 2 * rim},
                          r - rim * 0.5f, color);
}

}  // namespace engine
