#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// Where a finger is in its life this frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen (or the left mouse button, finger `kMouseFinger`). Positions in
/// pixels from the window's top-left corner, y down.
struct Touch {
  static constexpr std::int64_t kMouseFinger = -1;
  std::int64_t fingerId = 0;
  float x = 0.0f;
  float y = 0.0f;
  /// Where the finger came down.
  float startX = 0.0f;
  float startY = 0.0f;
  TouchPhase phase = TouchPhase::Began;
};

enum class SwipeDirection { Left, Right, Up, Down };

/// "Left", "Right", "Up" or "Down".
std::string_view SwipeDirectionName(SwipeDirection direction);

/// A finger that travelled far enough between coming down and lifting.
struct Swipe {
  SwipeDirection direction = SwipeDirection::Right;
  std::int64_t fingerId = 0;
  /// Pixels travelled, x right and y down.
  float dx = 0.0f;
  float dy = 0.0f;
};

}  // namespace engine
