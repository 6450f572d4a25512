#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Painter.h"
#include "platform/services/HousePromotion.h"

union SDL_Event;

namespace engine {

class Clock;

/// The kinds of full-screen ad.
enum class AdFormat { Interstitial, Rewarded, AppOpen };

/// A full-screen ad to show.
struct FullScreenAd {
  AdFormat format = AdFormat::Interstitial;
  std::string network;  ///< the network's name, shown in a corner
  HousePromotion promotion;
  bool test = false;  ///< marked as a test ad
  /// Runs when the ad closes; `watched` once its required seconds had passed.
  std::function<void(bool watched)> onClosed;
};

/// The full-screen ad covering the game. While one shows, the app is covered as a phone app is:
/// it stops calling `World::Frame`, calls `SuspendedFrame` once a frame and draws the overlay
/// (`DrawAdOverlay`) instead. The networks' callbacks about it reach the game at the first frame
/// after it closes. Timed in real seconds on the platform clock.
class AdOverlay {
 public:
  /// Seconds before an interstitial or app-open ad can be closed.
  static constexpr double kCloseAfterSeconds = 2;
  /// Seconds of a rewarded video before its reward is earned.
  static constexpr double kRewardAfterSeconds = 5;

  /// Shows an ad; false, and nothing shown, while another one shows.
  static bool Open(FullScreenAd ad);
  static bool IsShowing();
  /// The showing ad, or null.
  static const FullScreenAd* Showing();
  /// Seconds the showing ad has been shown.
  static double SecondsShown();
  /// Seconds until the showing ad counts as watched (closable, or its reward earned); 0 once it
  /// does.
  static double SecondsLeft();
  /// Whether the close button is there: a rewarded video's from the start (closing it early
  /// skips it), the others' once they are watched.
  static bool CanClose();
  /// A click at `point` on a screen of `screenSize` (pixels): closes the ad when it hits the close
  /// button while the button is there. Returns whether it closed.
  static bool Click(Vec2 point, Vec2 screenSize);
  /// An input event while the ad covers the game: a click on the close button, or the back key
  /// (Escape, a phone's back, a gamepad's B) as the button does, closes it while the button is
  /// there. Returns whether it closed.
  static bool HandleEvent(const SDL_Event& event, Vec2 screenSize);
  /// Closes the showing ad now, however long it has shown (the headless viewer's close).
  static void Close();
  /// Headless viewer: each ad closes by itself once watched (2 s; a rewarded video 5 s).
  static void SetAutoWatch(bool autoWatch);
  /// Once a frame while an ad shows, after the clock has moved on: closes a watched ad in
  /// auto-watch.
  static void Update();
  /// One frame of the covered app: moves `clock` on by a frame, then `Update`.
  static void SuspendedFrame(Clock& clock);
  /// The close button's place on a screen of `screenSize` (pixels).
  static Rect CloseButtonRect(Vec2 screenSize);
  /// Drops the showing ad without its close callback and turns auto-watch off.
  static void Reset();
};

}  // namespace engine
