#include "platform/services/AdBannerDraw.h"

#include "platform/render/Painter.h"
#include "platform/services/BannerView.h"

namespace engine {

void DrawAdBanners(Painter& painter) {
  const Vec2 screen = painter.size();
  for (const BannerView* banner : BannerView::Visible()) {
    const Rect r = banner->RectOn(screen);
    const float border = r.h * 0.04f + 1;
    painter.FillRect(r, Color::Hex(0xffffff));
    painter.FillRect({r.x + border, r.y + border, r.w - 2 * border, r.h - 2 * border},
                     Color::Hex(0xe8542a));
    // The promotion on one line, shrunk to fit the banner's width.
    float text = banner->size() == AdSize::Banner ? r.h * 0.4f : r.h * 0.1f;
    const float width = painter.MeasureText(banner->promotion(), text, true).x;
    if (width > r.w * 0.9f) text *= r.w * 0.9f / width;
    painter.DrawText(banner->promotion(), {r.x + r.w / 2, r.y + (r.h - text) / 2}, text,
                     Color::Hex(0xffffff), TextAlign::Center, true);
    painter.DrawText("Ad", {r.x + border * 2, r.y + border * 2}, text * 0.5f,
                     Color::Hex(0xffffff).WithAlpha(0.8f));
  }
}

}  // namespace engine
