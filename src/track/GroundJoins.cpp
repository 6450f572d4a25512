#include "track/GroundJoins.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/TerrainRenderer.h"
#include "track/TrackSegment.h"

using engine::TerrainRenderer;
using engine::Vec2;

namespace {

// How far from the join each side turns toward the other.
constexpr float kBlendMetres = 3;
// Ends this close count as one point.
constexpr float kJoinMetres = 0.05f;

Vec2 WorldPoint(const TerrainRenderer& ground, Vec2 local) {
  engine::Vec3 p = ground.transform().TransformPoint({local.x, local.y, 0});
  return {p.x, p.y};
}

bool SameLook(const TerrainRenderer& a, const TerrainRenderer& b) {
  auto same = [](engine::Color x, engine::Color y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  };
  return same(a.materialColor(), b.materialColor()) && same(a.stripColor, b.stripColor) &&
         same(a.bottomColor, b.bottomColor) && a.layers == b.layers;
}

}  // namespace

void BlendGroundJoins(const std::vector<engine::GameObject*>& segments) {
  std::vector<TerrainRenderer*> pieces;
  for (engine::GameObject* segment : segments) {
    if (!segment) continue;
    engine::Transform* terrain = segment->transform().Find(TrackSegment::kTerrainChildName);
    if (!terrain) continue;
    for (engine::Transform* child : terrain->children()) {
      auto* ground = child->gameObject().GetComponent<TerrainRenderer>();
      if (ground && ground->surface().size() >= 2) pieces.push_back(ground);
    }
  }
  for (size_t i = 1; i < pieces.size(); ++i) {
    TerrainRenderer& before = *pieces[i - 1];
    TerrainRenderer& after = *pieces[i];
    Vec2 end = WorldPoint(before, before.surface().back());
    Vec2 start = WorldPoint(after, after.surface().front());
    if (std::abs(end.x - start.x) > kJoinMetres || std::abs(end.y - start.y) > kJoinMetres)
      continue;
    if (SameLook(before, after)) continue;
    before.BlendInto(TerrainRenderer::End::End, after, kBlendMetres);
    after.BlendInto(TerrainRenderer::End::Start, before, kBlendMetres);
  }
}
