#pragma once

/// What one frame's flip check counted.
enum class FlipKind { None, Back, Front };

/// One frame of flip counting on the frame's z angle (0 to 360 degrees). A turn arms `flip`
/// inside the 210-220 window; a back flip is counted once the angle is above 320 again, a front
/// flip once it is below 30. The window is checked first, then back, then front.
inline FlipKind CountFlip(float angle, bool& flip) {
  if (angle > 210 && angle < 220) flip = true;
  if (angle > 320 && flip) {
    flip = false;
    return FlipKind::Back;
  }
  if (angle < 30 && flip) {
    flip = false;
    return FlipKind::Front;
  }
  return FlipKind::None;
}
