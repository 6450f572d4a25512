#pragma once

namespace engine {
class World;
}

/// Adds the sandbox's UI: a canvas with a panel of every widget (texts, pictures with fills, a
/// raw image, buttons that can be held, a slider, a horizontal scroll view, a fading canvas
/// group, an event trigger and an open/close panel), each button with its sound.
void BuildSandboxPanel(engine::World& world);
