#pragma once

namespace engine {

class Painter;
class World;

/// Draws every active root canvas of the current world over what is already drawn, lowest sort
/// order first; within a canvas parents before children and siblings first to last. The render
/// layer calls it after the world each frame. It also sets `Canvas::ScreenSize()` from the
/// painter, which the pointer routing reads.
void DrawUi(Painter& painter);
void DrawUi(World& world, Painter& painter);

}  // namespace engine
