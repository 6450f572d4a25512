#include "platform/services/AdOverlay.h"

#include <SDL2/SDL_events.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

struct OverlayState {
  std::optional<FullScreenAd> ad;
  double openedAt = 0;
  bool autoWatch = false;
};

OverlayState& S() {
  static OverlayState state;
  return state;
}

double RequiredSeconds(AdFormat format) {
  return format == AdFormat::Rewarded ? AdOverlay::kRewardAfterSeconds
                                      : AdOverlay::kCloseAfterSeconds;
}

bool Watched() {
  return S().ad && AdOverlay::SecondsLeft() <= 0;
}

// The back key of a keyboard, a phone or a gamepad.
bool IsBackPress(const SDL_Event& e) {
  if (e.type == SDL_KEYDOWN && !e.key.repeat) {
    return e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
           e.key.keysym.scancode == SDL_SCANCODE_AC_BACK;
  }
  return e.type == SDL_CONTROLLERBUTTONDOWN && e.cbutton.button == SDL_CONTROLLER_BUTTON_B;
}

}  // namespace

bool AdOverlay::Open(FullScreenAd ad) {
  if (S().ad) return false;
  S().ad = std::move(ad);
  S().openedAt = Time::realtimeSinceStartup();
  return true;
}

bool AdOverlay::IsShowing() {
  return S().ad.has_value();
}

const FullScreenAd* AdOverlay::Showing() {
  return S().ad ? &*S().ad : nullptr;
}

double AdOverlay::SecondsShown() {
  return S().ad ? Time::realtimeSinceStartup() - S().openedAt : 0;
}

double AdOverlay::SecondsLeft() {
  if (!S().ad) return 0;
  const double left = RequiredSeconds(S().ad->format) - SecondsShown();
  return left <= kTimeEpsilon ? 0 : left;
}

bool AdOverlay::CanClose() {
  return S().ad && (S().ad->format == AdFormat::Rewarded || Watched());
}

bool AdOverlay::Click(Vec2 point, Vec2 screenSize) {
  if (!CanClose() || !CloseButtonRect(screenSize).Contains(point)) return false;
  Close();
  return true;
}

bool AdOverlay::HandleEvent(const SDL_Event& e, Vec2 screenSize) {
  if (e.type == SDL_MOUSEBUTTONDOWN)
    return Click({float(e.button.x), float(e.button.y)}, screenSize);
  if (!IsBackPress(e) || !CanClose()) return false;
  Close();
  return true;
}

void AdOverlay::Close() {
  if (!S().ad) return;
  const bool watched = Watched();
  FullScreenAd closed = std::move(*S().ad);
  S().ad.reset();
  if (closed.onClosed) closed.onClosed(watched);
}

void AdOverlay::SetAutoWatch(bool autoWatch) {
  S().autoWatch = autoWatch;
}

void AdOverlay::Update() {
  if (S().autoWatch && Watched()) Close();
}

void AdOverlay::SuspendedFrame(Clock& clock) {
  clock.BeginFrame();
  Update();
}

Rect AdOverlay::CloseButtonRect(Vec2 screenSize) {
  const float side = std::max(32.0f, screenSize.y * 0.08f);
  const float margin = side * 0.5f;
  return {screenSize.x - side - margin, margin, side, side};
}

void AdOverlay::Reset() {
  S() = OverlayState{};
}

}  // namespace engine
