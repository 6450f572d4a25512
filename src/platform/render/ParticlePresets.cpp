/*
 * Writes tuning values into a particle system's public fields; it neither emits nor starts
 * playback, which stays with the system's own `Play`. A field that a preset leaves out keeps its
 * earlier value, so a system switched from fire to dust would still emit from the fire's box. Each
 * particle limit lies above what the preset's own rate or burst can keep alive.
 */
#include "platform/render/ParticlePresets.h"

#include "platform/render/ParticleSystem.h"

namespace engine {

void ConfigureDust(ParticleSystem& s) {
  s.looping = true;
  s.simulationSpace = SimulationSpace::World;
  s.rateOverTime = 28;
  s.startLifetime = {0.5f, 0.9f};
  s.startSpeed = {0.6f, 1.8f};
  s.startSize = {0.14f, 0.3f};
  s.startRotation = {0, 90};
  s.angularVelocity = {-90, 90};
  s.startColor = Color::Hex(0xc9a27a, 0.85f);
  s.startColorB = Color::Hex(0xe3cca6, 0.85f);
  // Negative gravity lifts the puffs at about 0.4 m/s², while drag soon stops the throw.
  s.gravityModifier = -0.04f;
  s.drag = 2.5f;
  s.direction = 135;
  s.spread = 30;
  s.emitRadius = 0.12f;
  s.endTint = {1, 1, 1, 0};
  s.endSize = 2.2f;
  s.maxParticles = 120;
}

void ConfigureFlipBurst(ParticleSystem& s) {
  s.looping = false;
  // The only burst is at time 0, so the cycle's length just sets how long the system counts as
  // playing; 1 s matches the longest particle life.
  s.duration = 1;
  s.simulationSpace = SimulationSpace::Local;
  s.rateOverTime = 0;
  s.bursts = {{0, 36}};
  s.startLifetime = {0.6f, 1.0f};
  s.startSpeed = {3, 7};
  s.startSize = {0.18f, 0.32f};
  s.startRotation = {0, 360};
  s.angularVelocity = {-360, 360};
  s.startColor = Color::Hex(0xffd23f);
  s.startColorB = Color::Hex(0xff6b3d);
  s.gravityModifier = 0.6f;
  s.drag = 1.5f;
  s.spread = 180;
  s.endSize = 0.3f;
  s.shape = ParticleShape::Triangle;
  s.maxParticles = 60;
}

// World space makes flames trail behind a moving emitter. The end tint multiplies the start
// colour, so cutting green and blue turns yellow to red as alpha falls to 0.
void ConfigureFire(ParticleSystem& s) {
  s.looping = true;
  s.simulationSpace = SimulationSpace::World;
  s.rateOverTime = 75;
  s.startLifetime = {0.4f, 0.75f};
  s.startSpeed = {1.2f, 2.4f};
  s.startSize = {0.22f, 0.4f};
  s.startRotation = {35, 55};  // diamonds, a little askew: flame tongues
  s.angularVelocity = {-40, 40};
  s.startColor = Color::Hex(0xfff08a);
  s.startColorB = Color::Hex(0xffb02e);
  s.gravityModifier = -0.2f;
  s.drag = 0.6f;
  s.spread = 12;
  s.emitBox = {0.5f, 0.05f};
  s.endTint = Color{1.0f, 0.3f, 0.15f, 0.0f};
  s.endSize = 0.15f;
  s.maxParticles = 100;
}

void ConfigureExplosion(ParticleSystem& s) {
  s.looping = false;
  s.duration = 1.5f;
  s.simulationSpace = SimulationSpace::World;
  s.rateOverTime = 0;
  s.bursts = {{0, 56}};
  s.startLifetime = {0.6f, 1.2f};
  s.startSpeed = {4, 10};
  s.startSize = {0.35f, 0.8f};
  s.startRotation = {0, 360};
  s.angularVelocity = {-200, 200};
  s.startColor = Color::Hex(0xfff0a0);
  s.startColorB = Color::Hex(0xff7a1a);
  s.gravityModifier = 0.2f;
  // Drag this strong keeps debris close: a 10 m/s piece covers at most about 10 / 3 = 3.3 m,
  // gravity aside.
  s.drag = 3;
  s.spread = 180;
  s.endTint = Color{0.3f, 0.28f, 0.28f, 0.0f};
  s.endSize = 1.8f;
  s.maxParticles = 80;
}

void ConfigureRain(ParticleSystem& s) {
  s.looping = true;
  s.simulationSpace = SimulationSpace::World;
  s.rateOverTime = 260;
  s.startLifetime = {1.1f, 1.3f};
  s.startSpeed = {15, 18};
  s.startSize = {0.035f, 0.055f};
  s.startColor = Color{0.85f, 0.92f, 1.0f, 0.5f};
  s.startColorB = Color{0.75f, 0.85f, 1.0f, 0.35f};
  // Straight down is 270, so the rain leans 12 degrees towards -x. A drop travels between 15 × 1.1
  // = 16.5 m and 18 × 1.3 = 23.4 m before it expires, which bounds how high the emitter can sit.
  s.direction = 258;
  s.spread = 1.5f;
  s.emitBox = {40, 0.5f};
  s.shape = ParticleShape::Streak;
  s.streakSeconds = 0.035f;
  s.maxParticles = 600;
}

void ConfigureCoinSparkle(ParticleSystem& s) {
  s.looping = true;
  s.simulationSpace = SimulationSpace::Local;
  s.rateOverTime = 5;
  s.startLifetime = {0.4f, 0.8f};
  s.startSpeed = {0.1f, 0.4f};
  s.startSize = {0.1f, 0.18f};
  s.startRotation = 45;
  s.startColor = Color::Hex(0xffffff);
  s.startColorB = Color::Hex(0xfff3a8);
  s.spread = 180;
  s.emitRadius = 0.45f;
  // Glints vanish by shrinking to nothing, so no fading end tint is needed.
  s.endSize = 0;
  s.maxParticles = 12;
}

void ConfigureStarBurst(ParticleSystem& s) {
  s.looping = false;
  s.duration = 1.2f;
  s.simulationSpace = SimulationSpace::Local;
  s.rateOverTime = 0;
  s.bursts = {{0, 30}};
  s.startLifetime = {0.8f, 1.2f};
  s.startSpeed = {2, 5};
  s.startSize = {0.2f, 0.36f};
  s.startRotation = {0, 360};
  s.angularVelocity = {-300, 300};
  s.startColor = Color::Hex(0xffd93b);
  s.startColorB = Color::Hex(0xfff8d6);
  s.gravityModifier = 0.3f;
  s.drag = 1;
  // A half-angle of 180 covers the full circle, so `direction` has no visible effect here.
  s.spread = 180;
  s.endTint = {1, 1, 1, 0};
  s.endSize = 0.5f;
  s.shape = ParticleShape::Triangle;
  s.maxParticles = 40;
}

}  // namespace engine
