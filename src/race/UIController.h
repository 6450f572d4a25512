#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace engine {
class GameObject;
}

/// The race HUD.
class UIController final : public engine::Behaviour {
 public:
  /// The HUD of the loaded race scene.
  static inline UIController* instance = nullptr;

  /// The in-race panel, hidden once the finish line is crossed.
  engine::GameObject* inGameUIPanel = nullptr;
  /// The sign in which the race controller writes the level number.
  engine::GameObject* currentOpenedLevel = nullptr;
  /// Flip points of this attempt, 200 per flip.
  int frontflipScore = 0;
  int backflipScore = 0;

  /// Shows a short info text.
  void EnableInfo(const std::string& /*text*/) {}

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
