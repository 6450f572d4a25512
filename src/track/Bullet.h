#pragma once

#include "platform/core/Behaviour.h"

/// A slow projectile: drifts along its own +x and is gone 2 s of real time after it appeared,
/// even while the game stands still.
class Bullet final : public engine::Behaviour {
 public:
  /// Real time at which it first ran, seconds since start-up.
  double spawnTime = 0;

  /// Seconds of real time it lives.
  static constexpr double kLifetime = 2;
  /// Metres per second of game time.
  static constexpr float kSpeed = 0.8f;

  void Start() override;
  void Update() override;
};
