#pragma once

namespace engine {
class World;
}

// The far scenery behind a race track: the sun, clouds and a row of distant hills, long enough
// for the longest track.
void BuildRaceScenery(engine::World& world);
