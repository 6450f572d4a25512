#pragma once

namespace engine {

class Painter;

/// Draws the showing full-screen ad over the whole screen, if one shows.
void DrawAdOverlay(Painter& painter);

}  // namespace engine
