#pragma once

struct GameEconomy;
namespace engine {
class World;
}

/// Places the components that live for the whole run in the scene being built: the progress
/// store (over `catalogue`; none without one), the ad service, the reward dispatcher, the exit
/// prompt (which forgets the last scene's use of the back key), the screenshot tool and the
/// notification holder. Every
/// scene places them; the first of each keeps its object across scene loads and a later copy
/// destroys itself.
void PlaceKeptSingletons(engine::World& world, GameEconomy* catalogue);
