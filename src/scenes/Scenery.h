#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/HillRow.h"
#include "platform/render/VehicleArt.h"

namespace engine {
class GameObject;
class ShapeRenderer;
class TerrainRenderer;
class Transform;
class World;
}  // namespace engine

// Builders for the scenery the scenes share: layers, hills, clouds, trees.
namespace scenery {

engine::GameObject* Make(engine::World& w, std::string name, engine::Vec3 position,
                         engine::Transform* parent = nullptr);

engine::ShapeRenderer* Shape(engine::World& w, std::string name, engine::Vec3 position,
                             engine::Transform* parent, engine::Color color, int layer,
                             int order = 0);

// A background layer following `factor` of the camera's motion (and `verticalFactor` of its
// climbs and drops, when given), placed where built while the camera is at `anchor`.
engine::GameObject* ParallaxLayer(engine::World& w, std::string name, float factor,
                                  engine::Vec2 anchor, std::optional<float> verticalFactor = {});

// A row of hills whose body reaches `depth` metres below its lowest valley: only deep enough
// to pass under the next row, since what is hidden costs drawing too.
engine::TerrainRenderer* Hills(engine::World& w, engine::Transform* layer, uint32_t seed,
                               engine::HillRowShape shape, engine::Color body, engine::Color strip,
                               int sorting, float depth);

// A low-poly cloud of three puffs, lit from above: `shades` are the body, the lit tops and the
// shaded underside.
void Cloud(engine::World& w, engine::Transform* layer, engine::Vec2 at, float scale,
           const engine::Color (&shades)[3], int sorting);

void Tree(engine::World& w, engine::Transform* layer, engine::Vec2 at, float height, int sorting);

// A vehicle drawn from its art parts, standing still at `at`; its parts take orders from
// `firstOrder` up in `sorting`.
void ParkedVehicle(engine::World& w, std::string name, const std::vector<engine::ArtPart>& art,
                   engine::Vec3 at, int sorting, int firstOrder = 0);

}  // namespace scenery
