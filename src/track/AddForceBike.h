#pragma once

#include "platform/core/Behaviour.h"

/// Boost pad, fire pad and the launch, slow-down and level-hold calls that zones bind to.
class AddForceBike final : public engine::Behaviour {
 public:
  enum class TriggerType { fireActive = 0, Force = 1 };

  AddForceBike();

  /// What the object does on contact.
  TriggerType todo = TriggerType::fireActive;
  /// Boost strength of a `Force` pad.
  float boostspeed = 30;

  /// Impulse of `boost` × step time straight up on the vehicle.
  void ForceUP(float boost);
  /// Holds the vehicle level, or lets it turn again.
  void Freezrotation(bool frez);
  /// One step of strong braking on the vehicle.
  void Speeddec();
  /// Plays the object's audio source if it is silent.
  void PlayAudio();
  /// Stops the object's audio source.
  void StopAudio();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnDisable() override;
};
