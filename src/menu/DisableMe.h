#pragma once

#include "platform/core/Behaviour.h"

/// Switches its object off (or destroys it) `time` seconds of game time after it is enabled: a
/// short-lived notice that goes by itself, and waits while the game is paused.
class DisableMe final : public engine::Behaviour {
 public:
  bool destroy = false;
  float time = 2;

  void OnEnable() override;

 private:
  engine::Sequence GoLater();
};
