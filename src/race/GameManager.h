#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"

class Motorcycle_Controller;

/// The race controller of a race scene.
class GameManager final : public engine::Behaviour {
 public:
  /// The race controller of the loaded race scene.
  static inline GameManager* instance = nullptr;

  /// The controlled vehicle; each new vehicle registers itself here.
  engine::Handle<Motorcycle_Controller> playerBike;
  /// The complete player vehicle with rider, respawned at checkpoints.
  engine::Prefab playerBikePrefab;
  /// Coins picked up on the track.
  int gameplayCoinsCollected = 0;

  /// Marks the shown checkpoints on the progress bar.
  void enableCheckpoint() {}

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
