#pragma once

#include <memory>

#include "scenes/PlayerVehicleTemplate.h"

namespace engine {
class World;
}
class Motorcycle_Controller;

/// A plain test ground for the vehicle: a long flat "street" from x = -50 to 450 at y = 0, and
/// optionally a ledge `dropHeight` metres high ending at x = 0 on which the vehicle starts.
/// Otherwise the vehicle starts `startHeight` metres up, turned `startAngle` degrees, at `startX`
/// (left of x = -50 there is no ground).
struct FlatGround {
  float dropHeight = 0;
  float startX = -3;
  float startHeight = 0;
  float startAngle = 0;
  int vehicle = 0;
  int character = 0;
};

/// Builds the ground and the player vehicle into `world` and returns the vehicle's controller
/// (its set-up runs with the world's first frame).
Motorcycle_Controller* BuildFlatGround(engine::World& world,
                                       std::shared_ptr<const VehicleContent> content,
                                       const FlatGround& options);

/// The shipped vehicle and rider content, read from `content/` under `contentDir`.
std::shared_ptr<const VehicleContent> LoadVehicleContent(const std::filesystem::path& contentDir);
