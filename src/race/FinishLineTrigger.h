#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace engine {
class GameObject;
}

/// The finish gate: once the vehicle crosses it the HUD goes and the vehicle drives on or
/// brakes; the level itself completes when the rider touches the "Finish" volume.
class FinishLineTrigger final : public engine::Behaviour {
 public:
  /// Keep driving after the line.
  bool applyAutoAccel = false;
  /// Brake to a stop after the line.
  bool applyAutoBrake = false;
  /// Show an object only every other time on average.
  bool enableObjectRandom = false;
  /// One of these may be shown when the line is crossed.
  std::vector<engine::Handle<engine::GameObject>> objectsToEnable;

  void OnTriggerEnter(engine::Collider& other) override;
};
