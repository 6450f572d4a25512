/*
 * Gives each swipe direction its fixed English name.
 */
#include "platform/input/Touch.h"

namespace engine {

std::string_view SwipeDirectionName(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::Left:
      return "Left";
    case SwipeDirection::Right:
      return "Right";
    case SwipeDirection::Up:
      return "Up";
    case SwipeDirection::Down:
      return "Down";
  }
  // Reached only by a value outside the enum's four.
  return "Right";
}

}  // namespace engine
