#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

/// The race HUD. This holds what the vehicle, the rider and the pickups touch; every object
/// field may be null until the HUD is built.
class UIController final : public engine::Behaviour {
 public:
  /// The HUD of the loaded race scene, or null.
  static UIController* instance;

  void Awake() override;
  void OnDestroy() override;

  /// Shows a short info text ("Checkpoint!", "Tank Refill").
  void EnableInfo(std::string text);

  /// Stunt points per direction.
  int frontflipScore = 0;
  int backflipScore = 0;
  /// Set by the tutorial to suppress a lean direction.
  bool leftfalse = false;
  bool rightfalse = false;
  /// The last info text asked for.
  std::string infoText;

  engine::GameObject* inGameUIPanel = nullptr;
  engine::GameObject* checkpointButton = nullptr;
  engine::GameObject* checkpointButtonGlow = nullptr;
  engine::GameObject* playerBailoutDistanceObject = nullptr;
  engine::GameObject* bailoutDistanceNewRecordObject = nullptr;
  engine::GameObject* checkpointsProgressSliderVal = nullptr;
  /// The bail-out distance and its record ("12.3m").
  engine::Text* playerBailoutDistanceText = nullptr;
  engine::Text* playerBailoutMaxtDistanceText = nullptr;
  /// The start segment's sign that shows the level number.
  engine::GameObject* currentOpenedLevel = nullptr;
};
