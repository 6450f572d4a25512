#pragma once

namespace engine {

class Painter;

/// Draws every visible network-B banner in its slot.
void DrawAdBanners(Painter& painter);

}  // namespace engine
