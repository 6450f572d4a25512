/*
 * Runs a particle effect on the CPU: each late update ages, moves and removes particles, then
 * emits new ones, and drawing turns the survivors into one indexed triangle batch. Positions are
 * stored in world or object metres according to `simulationSpace`, and emission, gravity and
 * drawing each read that setting, so changing it while particles live misplaces them. Random
 * values come from one generator per system, so the order of the draws is part of what makes runs
 * repeat.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
uint32_t gSeed = 1;  // each system gets the next seed: runs repeat exactly

}  // namespace

ParticleSystem::ParticleSystem() : random_(gSeed++ * 48271u + 11u) {}

// An empty or reversed range gives `min` without using a random number, so turning a range into a
// constant shifts the values drawn after it.
float ParticleSystem::Pick(MinMax range) {
  if (range.max <= range.min) return range.min;
  return range.min + (range.max - range.min) * std::uniform_real_distribution<float>(0, 1)(random_);
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

// Live particles stay. A burst at time 0 fires in the next `Simulate`, not here.
void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0;
  pending_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::LateUpdate() {
  Simulate(Time::deltaTime());
  // A system that was never played also counts as done here.
  if (destroyWhenDone && !IsAlive()) engine::Destroy(gameObject());
}

void ParticleSystem::Emit(int count) {
  const Transform& t = transform();
  bool world = simulationSpace == SimulationSpace::World;
  float turn = world ? t.eulerAngles().z : 0;
  Vec2 origin = world ? t.position().xy() : Vec2{};
  for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
    Particle p;
    Vec2 offset{Pick({-0.5f, 0.5f}) * emitBox.x, Pick({-0.5f, 0.5f}) * emitBox.y};
    if (emitRadius > 0) {
      // The square root spreads points evenly over the disc's area: a draw of 0.25 gives half the
      // radius, which encloses a quarter of the area.
      float a = Pick({0, 2 * kPi}), r = emitRadius * std::sqrt(Pick({0, 1}));
      offset += Vec2{std::cos(a), std::sin(a)} * r;
    }
    float heading = direction + Pick({-spread, spread});
    p.position = origin + offset.Rotated(turn);
    p.velocity = Vec2{1, 0}.Rotated(heading + turn) * Pick(startSpeed);
    p.age = 0;
    // The floor keeps the age / lifetime division in `Draw` away from zero.
    p.lifetime = std::max(Pick(startLifetime), 0.01f);
    p.size = Pick(startSize);
    p.rotation = Pick(startRotation);
    p.spin = Pick(angularVelocity);
    p.color =
        startColor == startColorB ? startColor : Color::Lerp(startColor, startColorB, Pick({0, 1}));
    particles_.push_back(p);
  }
}

void ParticleSystem::EmitBursts(float from, float to) {
  for (const ParticleBurst& b : bursts) {
    // The window is half-open, so a burst exactly on a frame boundary fires once, in the later
    // frame. One at or past the cycle's end never fires.
    if (b.time >= from && b.time < to) Emit(b.count);
  }
}

void ParticleSystem::Simulate(float deltaSeconds) {
  if (deltaSeconds <= 0) return;
  // Age and move what is there first; new particles start this frame at age 0.
  Vec2 gravity{0, -kGravity * gravityModifier};
  // Turned back by the object's angle, so particles still fall straight down in the world when the
  // emitter is tilted.
  if (simulationSpace == SimulationSpace::Local)
    gravity = gravity.Rotated(-transform().eulerAngles().z);
  // Exponential decay gives the same slowdown at any frame rate: drag 1 leaves about 37% of the
  // speed after a second.
  float keep = drag > 0 ? std::exp(-drag * deltaSeconds) : 1;
  for (Particle& p : particles_) {
    p.age += deltaSeconds;
    p.velocity = (p.velocity + gravity * deltaSeconds) * keep;
    p.position += p.velocity * deltaSeconds;
    p.rotation += p.spin * deltaSeconds;
  }
  // Removing the expired before emitting frees their places under `maxParticles`.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!playing_) return;
  float cycle = std::max(duration, 0.01f);
  float from = time_, end = time_ + deltaSeconds;
  // A one-shot emits only for the part of the frame inside its cycle: at 0.98 of 1 s, a 0.05 s
  // frame counts as 0.02 s.
  float emitSeconds = looping ? deltaSeconds : std::min(end, cycle) - from;
  if (emissionEnabled) {
    // Fractions carry over: 28 per second at 60 fps owes 0.47, 0.93, then 1.4, which emits one and
    // keeps 0.4. The tiny margin stops rounding from delaying a particle by a frame.
    pending_ += double(rateOverTime) * emitSeconds;
    int due = int(std::floor(pending_ + 1e-6));
    pending_ -= due;
    Emit(due);
    // Each cycle the frame passes through fires its bursts once, however long the frame.
    for (int laps = 0; laps < 1000; ++laps) {
      // With a 1 s cycle, a frame from 0.9 to 1.15 covers 0.9 to 1, then 0 to 0.15.
      EmitBursts(from, std::min(end, cycle));
      if (end < cycle || !looping) break;
      end -= cycle;
      from = 0;
    }
  } else {
    while (looping && end >= cycle) end -= cycle;
  }
  if (looping) {
    // `end` is normally below `cycle` already; the remainder matters when the lap limit ended the
    // loop early.
    time_ = std::fmod(end, cycle);
  } else if (end >= cycle) {
    time_ = cycle;
    playing_ = false;
  } else {
    time_ = end;
  }
}

void ParticleSystem::Draw(const RenderContext& context, const Affine2& toScreen) {
  if (particles_.empty()) return;
  const Affine2 map = simulationSpace == SimulationSpace::World ? context.View() : toScreen;
  float scale = map.MeanScale();
  vertices_.clear();
  indices_.clear();
  for (const Particle& p : particles_) {
    float t = p.age / p.lifetime;
    Color tint = Color::Lerp({1, 1, 1, 1}, endTint, t);
    Color c{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
    if (c.a <= 0.003f) continue;
    float half = p.size * Lerp(1, endSize, t) * 0.5f * scale;
    // Particles under half a pixel wide are skipped.
    if (half < 0.25f) continue;
    Vec2 centre = map.Apply(p.position);
    int first = int(vertices_.size());
    if (shape == ParticleShape::Streak) {
      Vec2 tail = map.Apply(p.position - p.velocity * streakSeconds);
      Vec2 d = centre - tail;
      float len = d.Length();
      // Perpendicular to the motion and half a width long; a nearly still particle has no
      // direction, so a fixed one avoids dividing by zero.
      Vec2 n = len > 1e-4f ? Vec2{-d.y, d.x} * (half / len) : Vec2{half, 0};
      // One thin triangle, tapering to the tail: as good as a quad at this size, half the cost.
      vertices_.push_back({centre + n, c, {}});
      vertices_.push_back({centre - n, c, {}});
      vertices_.push_back({tail, c, {}});
      indices_.insert(indices_.end(), {first, first + 1, first + 2});
      continue;
    }
    // Screen y points down: turning by -rotation keeps a positive rotation counter-clockwise.
    Vec2 ax = Vec2{half, 0}.Rotated(-p.rotation), ay = Vec2{-ax.y, ax.x};
    if (shape == ParticleShape::Triangle) {
      // At rotation 0 `ay` points down the screen, so this is the tip, above the centre.
      vertices_.push_back({centre - ay * 1.15f, c, {}});
      vertices_.push_back({centre + ax + ay * 0.6f, c, {}});
      vertices_.push_back({centre - ax + ay * 0.6f, c, {}});
      indices_.insert(indices_.end(), {first, first + 1, first + 2});
      continue;
    }
    vertices_.push_back({centre - ax - ay, c, {}});
    vertices_.push_back({centre + ax - ay, c, {}});
    vertices_.push_back({centre + ax + ay, c, {}});
    vertices_.push_back({centre - ax + ay, c, {}});
    // Two triangles share the diagonal from the first corner to the third.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  context.painter.FillIndexed(vertices_, indices_);
}

}  // namespace engine
