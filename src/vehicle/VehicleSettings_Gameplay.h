#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// The tuning of one vehicle model inside the player assembly; copied into the controller when
/// the model is chosen.
class VehicleSettings_Gameplay final : public engine::Behaviour {
 public:
  float speed = 55;
  float groundedWeightFactor = 100;
  float groundedWeightFactorFrontWheel = 150;
  float inAirRotationSpeedBack = 8;
  float inAirRotationSpeed = 5;
  float wheelieStrength = 50;
  float hopVerticalMultiplier = 70;
  float hopHorizontalMultiplier = 50;

  /// The rider's grip, foot and gaze points on this model.
  engine::Transform* leftHandIK = nullptr;
  engine::Transform* rightHandIK = nullptr;
  engine::Transform* leftFootIK = nullptr;
  engine::Transform* rightFootIK = nullptr;
  engine::Transform* headLookAt = nullptr;
  /// Where the forks, wheels and exhaust go on this model (local position and rotation).
  engine::Transform* frontForkReference = nullptr;
  engine::Transform* rearForkReference = nullptr;
  engine::Transform* frontWheelReference = nullptr;
  engine::Transform* rearWheelReference = nullptr;
  engine::Transform* exhaustReference = nullptr;
  /// Clip names in the sound bank.
  std::string engineSound = "engine";
  std::string startengineSound = "ignition";
  /// Lowest and highest engine pitch.
  engine::Vec2 enginePitch{0.5f, 1.8f};
  /// Shown when this model is chosen.
  std::vector<engine::GameObject*> objects;
};
