#pragma once

#include <functional>

#include "platform/render/Image.h"
#include "platform/render/Painter.h"

namespace engine {

/// Copies of the screen for game code. The app carries them out on its display; without one
/// (tests, tools) nothing is captured.
class ScreenCapture {
 public:
  using Done = std::function<void(Image)>;
  /// Asks for `rect` (pixels from the top left; the whole frame when empty) of the frame being
  /// made; `done` receives it at the frame's end. False when nothing can capture.
  static bool Request(Done done, Rect rect = {});
  /// For the app: who carries out a capture; an empty handler stops captures.
  static void SetHandler(std::function<void(Done, Rect)> handler);
};

}  // namespace engine
