#pragma once

#include "platform/core/Behaviour.h"

/// A loading spinner: turns its object about z every physics step.
class RotateLoading final : public engine::Behaviour {
 public:
  /// Degrees per second at normal speed (negative turns clockwise on screen).
  float speed = -360;

  /// Turns by `speed` × step at time scale 1; at any other time scale by `speed` ÷ 100 a step,
  /// so the spinner still moves on a slowed screen.
  void FixedUpdate() override;
};
