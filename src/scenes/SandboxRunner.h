#pragma once

#include <string>

/// How to run the sandbox.
struct SandboxOptions {
  /// No window: a virtual clock and an offscreen surface.
  bool headless = false;
  /// Writes the frame at `atSeconds` of game time to this PNG, then quits.
  std::string screenshot;
  double atSeconds = 0;
  /// Quits after this much game time; 0: when the window closes (10 s headless).
  double maxSeconds = 0;
  int width = 1280, height = 720;
};

/// Opens a display, builds the sandbox scene and runs frames until the window closes, time
/// runs out or the screenshot is written. Returns the exit status: 0, or 1 with the reason in
/// the log (no display, a screenshot that could not be written).
int RunSandbox(const SandboxOptions& options);
