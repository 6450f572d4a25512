#pragma once

namespace engine {
class World;
}

/// Builds the screenshot tool (`CaptureScreen`) with its notice of where a picture went, hidden,
/// on its own canvas above every scene's screens and the exit prompt.
void BuildCaptureScreen(engine::World& world);
