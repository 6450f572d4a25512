/*
 * Tracks the enabled renderers, builds the object-to-world and world-to-screen transforms, and
 * sorts renderers for drawing. One list serves all worlds and InWorld filters it; removals shuffle
 * that list, so its order means nothing until SortForDrawing has run.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Parallax.h"

namespace engine {
namespace {

uint64_t gNextSequence = 0;
std::vector<Renderer*> gEnabled;  // every enabled renderer of every world

// Applied right to left: scale, then the z turn, then the move. Turns about x and y are left to
// ObjectToWorld.
Affine2 LocalMatrix(const Transform& t) {
  Vec3 s = t.localScale();
  return Affine2::Translation(t.localPosition().xy()) * Affine2::Rotation(t.localEulerAngles().z) *
         Affine2::Scale({s.x, s.y});
}

}  // namespace

Affine2 RenderContext::View(Vec2 factor, Vec2 anchor, float scale) const {
  // The layer's own view centre: the anchor plus `factor` of the camera's way from it; the layer
  // shrinks by `scale` about its anchor.
  Vec2 way = cameraCentre - anchor;
  Vec2 centre{anchor.x + way.x * factor.x, anchor.y + way.y * factor.y};
  float k = pixelsPerMetre;
  float ks = k * scale;
  Vec2 shift = anchor * (1 - scale) - centre;
  // The y scale is negative because world y grows upward and screen y downward. On an 800 × 600
  // screen at 50 pixels per metre, with scale 1 and the centre at (2, 1), the world point (3, 2)
  // lands at (450, 250), 50 pixels right of and above the middle.
  return {ks, 0, 0, -ks, screenSize.x * 0.5f + shift.x * k, screenSize.y * 0.5f - shift.y * k};
}

Renderer::Renderer() : sequence_(gNextSequence++) {}

void Renderer::OnEnable() {
  registryIndex_ = gEnabled.size();
  gEnabled.push_back(this);
}

void Renderer::OnDisable() {
  // A renderer that is not in the list has an index out of range, so disabling it twice does
  // nothing.
  if (registryIndex_ >= gEnabled.size() || gEnabled[registryIndex_] != this) return;
  // The last entry fills the gap, which avoids shifting the rest. When this renderer is itself the
  // last, the next line writes its own index, so the reset to SIZE_MAX must come after.
  gEnabled[registryIndex_] = gEnabled.back();
  gEnabled[registryIndex_]->registryIndex_ = registryIndex_;
  gEnabled.pop_back();
  registryIndex_ = SIZE_MAX;
}

const Parallax* Renderer::parallax() {
  // The search through the ancestors is repeated only when the parallax generation has changed; a
  // null result is cached as well.
  if (parallaxGeneration_ != Parallax::generation()) {
    parallaxGeneration_ = Parallax::generation();
    Parallax* p = gameObject()->GetComponentInParent<Parallax>();
    parallax_ = p && p->isActiveAndEnabled() ? p : nullptr;
  }
  return parallax_.Get();
}

std::vector<Renderer*> Renderer::InWorld(const World& world) {
  std::vector<Renderer*> out;
  out.reserve(gEnabled.size());
  for (Renderer* r : gEnabled) {
    if (&r->gameObject()->world() == &world) out.push_back(r);
  }
  return out;
}

Affine2 ObjectToWorld(const Transform& transform) {
  Affine2 m = LocalMatrix(transform);
  for (const Transform* p = transform.parent(); p; p = p->parent()) m = LocalMatrix(*p) * m;
  Vec3 e = transform.eulerAngles();
  float squashX = std::fabs(std::cos(e.y * kDeg2Rad)),
        squashY = std::fabs(std::cos(e.x * kDeg2Rad));
  // Multiplying on the right squashes along the object's own axes. A y turn of 60 degrees halves
  // the width, while 180 degrees gives full width, not a mirror image.
  if (squashX < 0.999999f || squashY < 0.999999f) m = m * Affine2::Scale({squashX, squashY});
  return m;
}

void SortForDrawing(std::vector<Renderer*>& renderers) {
  struct Keyed {
    int layer, order;
    float z;
    uint64_t sequence;
    Renderer* renderer;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(renderers.size());
  for (Renderer* r : renderers) {
    keyed.push_back(
        {r->sortingLayer, r->orderInLayer, r->transform().position().z, r->sequence(), r});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    // Sequence numbers are unique, so no two renderers tie and the unstable sort still gives the
    // same order every frame.
    return a.sequence < b.sequence;
  });
  for (size_t i = 0; i < keyed.size(); ++i) renderers[i] = keyed[i].renderer;
}

}  // namespace engine
