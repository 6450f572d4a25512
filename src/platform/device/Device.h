#pragma once

#include <functional>
#include <string>

namespace engine {

/// Facts about the machine and the settings the game may change on it.
class Device {
 public:
  /// The machine's model ("ThinkPad X1 Carbon", from the firmware), else "Desktop".
  static std::string ModelName();
  /// Memory in megabytes.
  static int SystemMemorySize();
  /// Render quality level 0, 1 or 2 (the graphics setting).
  static int QualityLevel();
  static void SetQualityLevel(int level);
  /// Frames per second the window is held to; 0 for no cap.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
};

/// The screen the game draws on. The app keeps its size current and carries out resolution
/// changes.
class Screen {
 public:
  /// Drawing size in pixels.
  static int width();
  static int height();
  /// Asks for a drawing resolution; it is scaled to the window. On the desktop `fullScreen` is
  /// ignored: the player alone switches the window to full screen (F11).
  static void SetResolution(int width, int height, bool fullScreen);

  /// For the app: the current drawing size, and who carries out a resolution change.
  static void SetSize(int width, int height);
  static void SetResolutionHandler(std::function<void(int width, int height)> handler);
};

}  // namespace engine
