#pragma once

namespace engine {
class World;
}

/// Builds the sandbox: not one of the game's scenes, but a place that shows every kind of
/// drawing the game uses (sky, layered hills, ground, shapes, a parked motorbike, particles,
/// a lightning flash, a spinning coin, world text, the generated pictures) under a camera that
/// pans slowly. The top-left of the screen is kept quiet for a panel of widgets.
void BuildSandboxScene(engine::World& world);
