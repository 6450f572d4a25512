#pragma once

#include <memory>

struct GameEconomy;
struct VehicleContent;

namespace engine {
class World;
}

/// Builds scene 0, the menu: the kept progress store (the first one made keeps the run's
/// progress), a slowly drifting hillside under the sky, the boot splash, and the menu canvas
/// with the main screen, mode selection, the three level lists, the fade overlay and the loading
/// panel. `catalogue` is the run's one catalogue; it must outlive every scene. The garage draws
/// its cards from `models`, the vehicles and riders the races read (plain cards without).
void BuildMenuScene(engine::World& world, GameEconomy* catalogue,
                    const std::shared_ptr<const VehicleContent>& models);
