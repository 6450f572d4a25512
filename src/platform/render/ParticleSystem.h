#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"

namespace engine {

/// A value drawn uniformly between two bounds.
struct MinMax {
  float min = 0, max = 0;
  constexpr MinMax() = default;
  constexpr MinMax(float v) : min(v), max(v) {}
  constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
};

/// `count` particles at `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

/// Where particles live once emitted: with the emitter (local) or left behind (world).
enum class SimulationSpace { Local, World };

/// How a particle is drawn.
enum class ParticleShape { Square, Triangle, Streak };

/// Emits and moves small flat particles (dust, sparks, fire, rain) and draws them in one
/// batch. It runs on game time: at time scale 0 it stands still.
class ParticleSystem final : public Renderer {
 public:
  // Main
  /// Seconds of one emission cycle.
  float duration = 5;
  /// Starts the cycle again when it ends; otherwise emission stops there.
  bool looping = true;
  /// Starts playing once the object is first active.
  bool playOnAwake = true;
  /// Seconds a particle lives.
  MinMax startLifetime{1};
  /// Metres per second along the emission direction.
  MinMax startSpeed{2};
  /// Edge length, metres.
  MinMax startSize{0.2f};
  /// Turn of a particle when emitted, degrees.
  MinMax startRotation{0};
  /// Spin of a particle, degrees per second.
  MinMax angularVelocity{0};
  /// Each particle takes a random mix of the two colours.
  Color startColor, startColorB;
  /// Multiplies the world's gravity (9.81 m/s² down).
  float gravityModifier = 0;
  /// Share of speed lost per second.
  float drag = 0;
  /// Whether particles move with the object (local) or stay where emitted (world).
  SimulationSpace simulationSpace = SimulationSpace::Local;
  /// Live particles at most; emission beyond it is dropped.
  int maxParticles = 500;
  /// Destroys the object once it has stopped and its last particle is gone.
  bool destroyWhenDone = false;

  // Emission
  /// Off: nothing is emitted, though the system goes on playing.
  bool emissionEnabled = true;
  /// Particles per second.
  float rateOverTime = 10;
  /// Extra particles at set times of each cycle.
  std::vector<ParticleBurst> bursts;

  // Shape
  /// Direction of emission in the object's frame, degrees from +x (90: up).
  float direction = 90;
  /// Half-angle of the emission cone, degrees.
  float spread = 25;
  /// Particles start anywhere in this box around the object, metres.
  Vec2 emitBox{};
  /// Particles start anywhere in this disc around the object, metres.
  float emitRadius = 0;

  // Over lifetime
  /// Multiplies the start colour at the end of a particle's life (alpha 0: fades out).
  Color endTint{1, 1, 1, 1};
  /// Multiplies the start size at the end of a particle's life.
  float endSize = 1;

  // Drawing
  /// Squares, triangles, or streaks along the motion (rain).
  ParticleShape shape = ParticleShape::Square;
  /// A streak's length: the distance covered in this many seconds.
  float streakSeconds = 0.05f;

  ParticleSystem();

  /// Sets both start colours.
  void SetStartColor(Color c) { startColor = startColorB = c; }
  /// Starts (or restarts) emitting from the beginning of the cycle.
  void Play();
  /// Stops emitting; live particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  /// Removes every live particle.
  void Clear() { particles_.clear(); }
  /// Emits `count` particles now.
  void Emit(int count);
  /// True from `Play` until `Stop`, or until a cycle that doesn't loop ran out.
  bool isPlaying() const { return playing_; }
  /// Playing or still showing particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  /// Live particles.
  int particleCount() const { return int(particles_.size()); }
  /// Seconds into the current cycle.
  float time() const { return time_; }
  /// Advances by `deltaSeconds` of game time (the frame does this itself).
  void Simulate(float deltaSeconds);

  void Awake() override;
  void LateUpdate() override;
  void Draw(const RenderContext& context, const Affine2& toScreen) override;

 private:
  struct Particle {
    Vec2 position, velocity;  // local or world metres, per the simulation space
    float age, lifetime, size, rotation, spin;
    Color color;
  };
  float Pick(MinMax range);
  void EmitBursts(float from, float to);

  std::vector<Particle> particles_;
  std::minstd_rand random_;
  bool playing_ = false;
  float time_ = 0;
  double pending_ = 0;  // emission owed, in particles
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
