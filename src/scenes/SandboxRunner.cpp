/*
 * Runs the sandbox from start to exit status: it opens the display, adds the generated pictures,
 * builds the scene and pumps frames until something ends the loop. A frame hook asks for the
 * screenshot once its time has come, and the capture's callback reports back through local flags
 * that the loop reads.
 */
#include "scenes/SandboxRunner.h"

#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Display.h"
#include "platform/render/GeneratedArt.h"
#include "platform/render/RenderPass.h"
#include "scenes/SandboxScene.h"

using namespace engine;

int RunSandbox(const SandboxOptions& options) {
  DisplayOptions displayOptions;
  displayOptions.headless = options.headless;
  displayOptions.width = options.width;
  displayOptions.height = options.height;
  displayOptions.title = "Ridgeflip sandbox";
  std::string error;
  std::unique_ptr<Display> display = Display::Create(displayOptions, &error);
  if (!display) {
    Log::Line(error);
    return 1;
  }
  AddGeneratedArt(display->pictures());

  std::unique_ptr<Clock> clock;
  if (options.headless) {
    clock = std::make_unique<VirtualClock>();
  } else {
    clock = std::make_unique<RealClock>();
  }
  World world(std::move(clock));
  RenderPass pass(world, *display);

  bool wantShot = !options.screenshot.empty();
  bool asked = false, written = false;
  int status = 0;
  // Ask just before the render phase, so the frame captured is the one at that time.
  world.AddFrameHook(FramePhase::AfterLateUpdate, [&] {
    // The epsilon lets a frame count as on time when rounding leaves its clock just short of the
    // wanted second.
    if (!wantShot || asked || Time::time() + kTimeEpsilon < options.atSeconds) return;
    asked = true;
    display->RequestCapture([&](Image image) {
      std::string why;
      if (!image.SavePng(options.screenshot, &why)) {
        Log::Line(why);
        status = 1;
      }
      // Set even when saving failed, so the loop still ends; the status carries the failure.
      written = true;
    });
  });

  BuildSandboxScene(world);
  // The 10 s default applies only to a headless run without a screenshot. With one, the capture
  // itself ends the run.
  double maxSeconds =
      options.maxSeconds > 0 ? options.maxSeconds : (options.headless && !wantShot ? 10.0 : 0.0);
  while (display->PumpEvents()) {
    world.Frame();
    if (written) break;
    if (maxSeconds > 0 && Time::time() >= maxSeconds) break;
  }
  // Reached when the window closed or the time limit came first.
  if (wantShot && !written) {
    Log::Line("the sandbox ended before the screenshot at " + std::to_string(options.atSeconds) +
              " s");
    status = 1;
  }
  return status;
}
