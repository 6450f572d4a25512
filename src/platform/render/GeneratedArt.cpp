#include "platform/render/GeneratedArt.h"

#include <functional>
#include <string>

#include "platform/render/IconArt.h"
#include "platform/render/PanelArt.h"
#include "platform/render/Pictures.h"
#include "platform/render/VehicleArt.h"

namespace engine {
namespace {

constexpr int kIcon = 128;

// Each picture is drawn the first time something looks it up: the race's icons cost the menu
// nothing, and a headless capture draws only what it shows.
void Later(Pictures& pictures, std::string name, int width, int height,
           std::function<void(Painter&)> draw) {
  pictures.MakeWhenNeeded(std::move(name), width, height, std::move(draw), nullptr);
}

void Icon(Pictures& pictures, std::string name, std::function<void(Painter&, Rect)> draw) {
  Later(pictures, std::move(name), kIcon, kIcon, [draw = std::move(draw)](Painter& p) {
    draw(p, {0, 0, float(kIcon), float(kIcon)});
  });
}

void Vehicle(Pictures& pictures, std::string name, const std::vector<ArtPart>& parts) {
  constexpr int kW = 256, kH = 160;
  Bounds b = ArtBounds(parts);
  Vec2 size = b.max - b.min;
  float scale = std::min((kW - 12) / size.x, (kH - 12) / size.y);
  // Metres (y up) to pixels (y down), centred.
  Affine2 map{scale,
              0,
              0,
              -scale,
              kW * 0.5f - (b.min.x + size.x * 0.5f) * scale,
              kH * 0.5f + (b.min.y + size.y * 0.5f) * scale};
  Later(pictures, std::move(name), kW, kH, [parts, map](Painter& p) { DrawArt(p, parts, map); });
}

}  // namespace

void AddGeneratedArt(Pictures& pictures) {
  Icon(pictures, "coin", DrawCoinIcon);
  Icon(pictures, "gem", DrawGemIcon);
  Icon(pictures, "star", [](Painter& p, Rect r) { DrawStarIcon(p, r, true); });
  Icon(pictures, "star_empty", [](Painter& p, Rect r) { DrawStarIcon(p, r, false); });
  Icon(pictures, "lock", DrawLockIcon);
  Icon(pictures, "fuel", DrawFuelIcon);
  Icon(pictures, "flag", DrawFlagIcon);
  Icon(pictures, "clock", DrawClockIcon);
  Icon(pictures, "arrow_left", [](Painter& p, Rect r) { DrawArrowIcon(p, r, true); });
  Icon(pictures, "arrow_right", [](Painter& p, Rect r) { DrawArrowIcon(p, r, false); });
  Icon(pictures, "pause", DrawPauseIcon);
  Icon(pictures, "play", DrawPlayIcon);
  Icon(pictures, "restart", DrawRestartIcon);
  Icon(pictures, "home", DrawHomeIcon);
  Icon(pictures, "settings", DrawSettingsIcon);
  Icon(pictures, "close", DrawCloseIcon);
  Icon(pictures, "check", DrawCheckIcon);
  Icon(pictures, "sound_on", [](Painter& p, Rect r) { DrawSoundIcon(p, r, true); });
  Icon(pictures, "sound_off", [](Painter& p, Rect r) { DrawSoundIcon(p, r, false); });
  Icon(pictures, "video", DrawVideoIcon);
  Icon(pictures, "share", DrawShareIcon);
  Vehicle(pictures, "motorbike", MotorbikeArt());
  Vehicle(pictures, "quad",
          QuadArt({Color::Hex(0x2f9ee8), Color::Hex(0xffffff), Color::Hex(0x2a2d34),
                   Color::Hex(0xb9c0ca)}));
  const std::pair<const char*, uint32_t> buttons[] = {{"button_green", 0x59c135},
                                                      {"button_orange", 0xff9a2e},
                                                      {"button_blue", 0x3aa0ff},
                                                      {"button_red", 0xf05545},
                                                      {"button_grey", 0x9aa3ad}};
  for (auto& [name, rgb] : buttons) {
    Later(pictures, name, 256, 96, [rgb = rgb](Painter& p) {
      DrawButton(p, {0, 0, 256, 96}, Color::Hex(rgb));
    });
  }
  Later(pictures, "banner", 512, 128, [](Painter& p) {
    DrawBanner(p, {0, 0, 512, 128}, Color::Hex(0xe8412c));
  });
  Later(pictures, "banner_blue", 512, 128, [](Painter& p) {
    DrawBanner(p, {0, 0, 512, 128}, Color::Hex(0x2f7fd8));
  });
  Later(pictures, "panel", 256, 256, [](Painter& p) {
    DrawPanel(p, {0, 0, 256, 256}, Color::Hex(0x243447));
  });
}

}  // namespace engine
