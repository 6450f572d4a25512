#pragma once

namespace engine {
class World;
}

/// Builds the sandbox: not one of the game's scenes, but a place that shows every kind of
/// drawing the game uses (sky, layered hills, ground, shapes, a parked motorbike, particles,
/// a lightning flash, a spinning coin, world text, the generated pictures) under a camera that
/// pans slowly. The UI layer's panel of widgets goes over it.
void BuildSandboxScene(engine::World& world);
