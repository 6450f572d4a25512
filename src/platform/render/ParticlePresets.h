#pragma once

namespace engine {

class ParticleSystem;

// Each sets a particle system up as one of the game's effects (it keeps its object and its
// sorting). Colours, rates and sizes are the art direction's; a caller may change any after.

/// Wheel dust: warm puffs thrown back and up, left behind in the world.
void ConfigureDust(ParticleSystem& system);
/// A flip's reward burst: one shot of bright confetti.
void ConfigureFlipBurst(ParticleSystem& system);
/// Flames rising and fading from yellow to red.
void ConfigureFire(ParticleSystem& system);
/// One blast of hot debris and smoke.
void ConfigureExplosion(ParticleSystem& system);
/// Rain streaks falling over a 40 m wide band above the object.
void ConfigureRain(ParticleSystem& system);
/// A few glints around a coin.
void ConfigureCoinSparkle(ParticleSystem& system);
/// The result screen's star burst: one shot of golden shards.
void ConfigureStarBurst(ParticleSystem& system);

}  // namespace engine
