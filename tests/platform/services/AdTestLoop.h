#pragma once

#include <cmath>

#include "platform/core/World.h"
#include "platform/services/AdOverlay.h"

// The app's loop: frames run while no ad covers the game; while one does, only the clock and the
// overlay move on.
inline void RunFor(engine::World& world, double seconds) {
  const int frames = int(std::lround(seconds * 60));
  for (int i = 0; i < frames; ++i) {
    if (engine::AdOverlay::IsShowing()) {
      engine::AdOverlay::SuspendedFrame(world.clock());
    } else {
      world.Frame();
    }
  }
}
