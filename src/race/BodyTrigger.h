#pragma once

#include "platform/core/Behaviour.h"
#include "vehicle/Motorcycle_Controller.h"

/// The trigger volume on the rider's spine: crashes and the rider's sounds.
class BodyTrigger final : public engine::Behaviour {
 public:
  /// Requests a crash; the vehicle carries it out in its next frame.
  void DeadPlayer() { Motorcycle_Controller::crash = true; }
  /// The coin pickup sound.
  void PlayCoinSound() {}
  /// The burning sound.
  void PlayFireSound() {}
};
