/*
 * Shared building blocks for scene backdrops and props. Everything rests on one helper that
 * creates a placed object and a second that adds a coloured, sorted shape to it; clouds, trees and
 * parked vehicles are groups of such shapes under one parent. Parallax layers are empty objects to
 * be passed as the parent of whatever should drift with them.
 */
#include "scenes/Scenery.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Parallax.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/TerrainRenderer.h"

using namespace engine;

namespace scenery {

// The position is local to the parent; with a null parent it is the place in the world.
GameObject* Make(World& w, std::string name, Vec3 position, Transform* parent) {
  GameObject* go = w.CreateObject(std::move(name), parent);
  go->transform().SetLocalPosition(position);
  return go;
}

ShapeRenderer* Shape(World& w, std::string name, Vec3 position, Transform* parent, Color color,
                     int layer, int order) {
  GameObject* go = Make(w, std::move(name), position, parent);
  auto* s = go->AddComponent<ShapeRenderer>();
  s->color = color;
  s->sortingLayer = layer;
  s->orderInLayer = order;
  return s;
}

GameObject* ParallaxLayer(World& w, std::string name, float factor, Vec2 anchor,
                          std::optional<float> verticalFactor) {
  GameObject* go = Make(w, std::move(name), {});
  auto* p = go->AddComponent<Parallax>();
  p->factor = factor;
  p->verticalFactor = verticalFactor;
  p->anchor = anchor;
  return go;
}

// Returns the renderer with its surface already set, so a caller can ask it for heights, as when
// planting trees along the row.
TerrainRenderer* Hills(World& w, Transform* layer, uint32_t seed, HillRowShape shape, Color body,
                       Color strip, int sorting, float depth) {
  GameObject* go = Make(w, "Hills", {}, layer);
  auto* t = go->AddComponent<TerrainRenderer>();
  t->color = body;
  t->stripColor = strip;
  t->bottomColor = body.Scaled(0.8f);
  t->stripDepth = 0.5f;
  t->layers = 0;
  t->facetShade = 0.07f;
  t->sortingLayer = sorting;
  t->SetSurface(MakeHillRow(seed, shape), depth);
  return t;
}

void Cloud(World& w, Transform* layer, Vec2 at, float scale, const Color (&shades)[3],
           int sorting) {
  GameObject* go = Make(w, "Cloud", Vec3(at), layer);
  // Scaling the parent sizes all the puffs at once. They are drawn about 4.6 units wide at scale
  // 1.
  go->transform().SetLocalScale({scale, scale, 1});
  const std::vector<Vec2> puffs[] = {
      {{-2.2f, 0}, {2.4f, 0}, {1.9f, 0.7f}, {0.9f, 1.0f}, {-0.6f, 0.9f}, {-1.7f, 0.6f}},
      {{-1.0f, 0.6f}, {0.2f, 0.6f}, {0.4f, 1.5f}, {-0.3f, 1.9f}, {-0.9f, 1.4f}},
      {{0.0f, 0.7f}, {1.5f, 0.7f}, {1.3f, 1.4f}, {0.6f, 1.6f}, {0.1f, 1.3f}},
  };
  for (int i = 0; i < 3; ++i) {
    // Shade 0 goes to the broad lower puff, 1 to the two upper ones and 2 to the base. Orders
    // start at 2, so a sun drawn at orders 0 and 1 in the same layer stays behind the clouds.
    ShapeRenderer* s =
        Shape(w, "Puff", {}, &go->transform(), shades[i == 0 ? 0 : 1], sorting, 2 + i);
    s->SetPolygon(puffs[i]);
  }
  ShapeRenderer* base = Shape(w, "Base", {}, &go->transform(), shades[2], sorting, 5);
  base->SetPolygon({{-2.2f, 0}, {2.4f, 0}, {2.1f, -0.25f}, {-1.9f, -0.25f}});
}

// The position is the foot of the tree, and all its parts scale with the height. At height 2 the
// trunk reaches 0.6 while the crown starts at 0.5, so the overlap hides the join. The lighter
// triangle covers the crown's left half.
void Tree(World& w, Transform* layer, Vec2 at, float height, int sorting) {
  GameObject* go = Make(w, "Tree", Vec3(at), layer);
  Shape(w, "Trunk", {}, &go->transform(), Color::Hex(0x6b4a32), sorting, 1)
      ->SetRectangle({height * 0.09f, height * 0.3f}, {0, height * 0.15f});
  Shape(w, "Crown", {}, &go->transform(), Color::Hex(0x3f7d3c), sorting, 2)
      ->SetPolygon(
          {{-height * 0.28f, height * 0.25f}, {height * 0.28f, height * 0.25f}, {0, height}});
  Shape(w, "Lit", {}, &go->transform(), Color::Hex(0x559a47), sorting, 3)
      ->SetPolygon({{-height * 0.28f, height * 0.25f}, {0, height * 0.25f}, {0, height}});
}

void ParkedVehicle(World& w, std::string name, const std::vector<ArtPart>& art, Vec3 at,
                   int sorting, int firstOrder) {
  GameObject* vehicle = Make(w, std::move(name), at);
  int order = firstOrder;
  for (const ArtPart& part : art) {
    // Each part takes the next order, so the art must be listed from back to front. Parts fill the
    // orders from firstOrder up, one each.
    ShapeRenderer* s = Shape(w, "Part", {}, &vehicle->transform(), part.color, sorting, order++);
    switch (part.kind) {
      case ArtPart::Kind::Polygon:
        s->SetPolygon(part.points);
        break;
      case ArtPart::Kind::Circle:
        // The part's size is a radius here, but the width of the stroke for a line.
        s->SetCircle(part.size, part.centre);
        break;
      case ArtPart::Kind::Line:
        s->SetLine(part.points, part.size);
        break;
    }
  }
}

}  // namespace scenery
