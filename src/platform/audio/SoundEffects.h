#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

/// The game's sound effects, synthesised. Loops (engine, fire, rain) repeat seamlessly.
namespace engine::synth {

/// Engine running at pitch 1; the vehicle raises and lowers its pitch. Loops.
std::shared_ptr<const AudioClip> EngineLoop();
/// Starter motor, then the engine catching.
std::shared_ptr<const AudioClip> Ignition();
std::shared_ptr<const AudioClip> Coin();
std::shared_ptr<const AudioClip> Checkpoint();
std::shared_ptr<const AudioClip> FuelRefill();
/// The thump of the rider hitting something.
std::shared_ptr<const AudioClip> CrashHit();
/// A few sharp cracks; `variant` 0 or 1.
std::shared_ptr<const AudioClip> BoneCrack(int variant);
/// Burning, loops.
std::shared_ptr<const AudioClip> FireLoop();
/// A rolling thunder clap; `variant` 0 (near) or 1 (far).
std::shared_ptr<const AudioClip> Thunder(int variant);
/// Steady rain, stereo, loops.
std::shared_ptr<const AudioClip> RainLoop();
/// The rider's "woo-hoo"; `variant` 0 or 1.
std::shared_ptr<const AudioClip> Cheer(int variant);
/// A sparkle for a result star.
std::shared_ptr<const AudioClip> Star();
/// The count-up tick.
std::shared_ptr<const AudioClip> Tick();
/// A UI button press.
std::shared_ptr<const AudioClip> Button();
/// A short round of applause.
std::shared_ptr<const AudioClip> Clap();
std::shared_ptr<const AudioClip> Explosion();
/// A wooden plank cracking and knocking.
std::shared_ptr<const AudioClip> Plank();

}  // namespace engine::synth
