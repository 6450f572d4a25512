#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine
class BodyTrigger;

/// The vehicle controller on the root of every vehicle template.
class Motorcycle_Controller final : public engine::Behaviour {
 public:
  /// A crash has been requested.
  static inline bool crash = false;
  /// The controller has carried the crash out.
  static inline bool crashed = false;
  /// Input and drive are active.
  static inline bool isControllable = true;
  /// Stunt points: 200 per counted flip.
  static inline int score = 0;
  /// A checkpoint other than the start line has been passed.
  static inline bool hasEnteredCheckpoint = false;

  /// The vehicle frame.
  engine::Rigidbody* body = nullptr;
  /// The driven rear wheel.
  engine::Rigidbody* rearWheel = nullptr;
  /// The rider's body contact handler.
  BodyTrigger* bodyTrigger = nullptr;
  /// The rider was thrown off by the bail-out.
  bool hasEjected = false;
  /// Throttle held this frame.
  bool accelerate = false;
  /// Keeps driving after the finish line.
  bool acceleratingAfterFinish = false;
  /// Brakes to a stop after the finish line.
  bool brakingAfterFinish = false;
  /// The fire effect started by fire pads.
  engine::ParticleSystem* fireParticles = nullptr;
  /// The vehicle is held level.
  bool freezrotation = false;

  /// Impulse of `boost` × step time along the vehicle's forward (+x).
  void SpeedBoost(float boost);
  /// Impulse of `force` × step time along `direction`.
  void ForceupandForward(float force, engine::Vec3 direction);
  /// One step of strong braking.
  void SpeedDecerese();
  /// Holds the vehicle level, or lets it turn again.
  void rotationFreez(bool freez);
  /// Sets the vehicle and rider on fire.
  void ActiveFireParticles();
  /// A small forced hop off a collapsing bridge.
  void BridgeHop(float direction);
};
