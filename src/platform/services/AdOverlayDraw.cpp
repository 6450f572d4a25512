#include "platform/services/AdOverlayDraw.h"

#include <cmath>
#include <string>

#include "platform/render/Painter.h"
#include "platform/services/AdOverlay.h"

namespace engine {

void DrawAdOverlay(Painter& painter) {
  const FullScreenAd* ad = AdOverlay::Showing();
  if (!ad) return;
  const Vec2 size = painter.size();
  const float unit = size.y / 20;
  const Color ink = Color::Hex(0xffffff);
  painter.FillRect({0, 0, size.x, size.y}, Color::Hex(0x14181f));
  painter.FillRect({size.x * 0.15f, size.y * 0.2f, size.x * 0.7f, size.y * 0.6f},
                   Color::Hex(0xe8542a));

  std::string corner = "Ad - " + ad->network;
  if (ad->test) corner += " - test ad";
  painter.DrawText(corner, {unit * 0.5f, unit * 0.5f}, unit * 0.7f, ink.WithAlpha(0.7f));
  float headline = unit * 1.4f;
  const float width = painter.MeasureText(ad->promotion, headline, true).x;
  if (width > size.x * 0.65f) headline *= size.x * 0.65f / width;
  painter.DrawText(ad->promotion, {size.x / 2, size.y * 0.42f}, headline, ink, TextAlign::Center,
                   true);
  painter.DrawText("In the Ridgeflip garage now", {size.x / 2, size.y * 0.55f}, unit * 0.8f, ink,
                   TextAlign::Center);

  const int secondsLeft = int(std::ceil(AdOverlay::SecondsLeft()));
  std::string status;
  if (ad->format == AdFormat::Rewarded) {
    status = secondsLeft > 0 ? "Reward in " + std::to_string(secondsLeft) : "Reward earned";
  } else if (secondsLeft > 0) {
    status = "Close in " + std::to_string(secondsLeft);
  }
  painter.DrawText(status, {size.x / 2, size.y * 0.85f}, unit * 0.8f, ink, TextAlign::Center);

  if (AdOverlay::CanClose()) {
    const Rect button = AdOverlay::CloseButtonRect(size);
    painter.FillRect(button, ink.WithAlpha(0.85f));
    const float inset = button.w * 0.3f;
    const Color cross = Color::Hex(0x14181f);
    painter.Line({button.x + inset, button.y + inset},
                 {button.x + button.w - inset, button.y + button.h - inset}, button.w * 0.08f,
                 cross);
    painter.Line({button.x + button.w - inset, button.y + inset},
                 {button.x + inset, button.y + button.h - inset}, button.w * 0.08f, cross);
  }
}

}  // namespace engine
