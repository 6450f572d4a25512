#pragma once

#include <memory>

#include "race/GameManager.h"
#include "scenes/PlayerVehicleTemplate.h"

namespace engine {
class World;
}
class TrackContent;

/// What the race scenes are built from.
struct RaceSceneContent {
  std::shared_ptr<const VehicleContent> vehicles;
  std::shared_ptr<const TrackContent> tracks;
};

/// Race scenes by build index: 1 for `Simple` levels, 2 for `Challange` and `Multiplayer`
/// levels, 3 for bonus levels.
inline constexpr int kSimpleRaceScene = 1;
inline constexpr int kChallengeRaceScene = 2;
inline constexpr int kBonusRaceScene = 3;

/// Builds race scene `scene` into `world`: the race controller with its track generator, the
/// HUD's controller, the camera rig, the weather objects and the player vehicle, which is put on
/// the start segment's spawn point once the track is built. `mode` is the race's mode in scene 2.
void BuildRaceScene(engine::World& world, int scene, const RaceSceneContent& content,
                    LevelType mode = LevelType::Challange);

/// Registers the three race scenes with `world`'s scene manager.
void RegisterRaceScenes(engine::World& world, const RaceSceneContent& content,
                        LevelType mode = LevelType::Challange);
