#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/Tween.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine
class GameManager;

/// The fuel gauge: the tank drains one tick at a time while the race clock runs; a dry tank
/// brakes the vehicle and, 2 s of real time later, freezes the world under the refill panel.
class FuelSystem final : public engine::Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  /// Full tank, world running, vehicle driving on.
  void SuccessRefill();
  /// Asks for the refuel video.
  void RefillUsingVideo();
  /// The video flow's hook: grants the pending reward.
  void RewardedVideoComplete();

  engine::Slider* _fuelSlider = nullptr;
  float Fuel_time = 60;  // full tank, ticks
  GameManager* _gm = nullptr;
  engine::GameObject* PanelForRefillFuel = nullptr;
  bool _fuel_finished = false;
  float corutine_Multiplier = 1;  // seconds per tick

 private:
  engine::Sequence FuelConsumming();
  engine::Sequence fuelFail();
  void RestartDrain();

  engine::SequenceHandle _coroutine;
  engine::TweenHandle gaugeTween;
  float fuelLeft = 60;  // ticks
};
