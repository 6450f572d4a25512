#pragma once

namespace engine {
class World;
}
class GameManager;
class UIController;

/// Builds the race HUD into `world` and wires it to `hud` and `race`: the in-race panel with
/// its on-screen controls, clock, coins, stunts, progress bar and fuel gauge; the pause, revive,
/// restart, time-up, out-of-fuel, no-video, briefing, countdown, result, failed-challenge,
/// trial-end, rating and loading panels; the tutorial hints and the hint triggers of the two
/// tutorial levels. Also places the kept singletons (progress store, ad service, reward
/// dispatcher); the first of each wins.
void BuildRaceHud(engine::World& world, UIController& hud, GameManager& race);
