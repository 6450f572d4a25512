/*
 * Keeps a list of enabled cameras and converts between world metres and screen pixels. OnEnable
 * and OnDisable maintain the list, which main and Drawing search by world. The conversions share
 * one scale and one centre, so they stay inverses of each other.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace engine {
namespace {
std::vector<Camera*> gCameras;  // enabled, in the order they were enabled
}

void Camera::OnEnable() {
  gCameras.push_back(this);
}

void Camera::OnDisable() {
  gCameras.erase(std::remove(gCameras.begin(), gCameras.end(), this), gCameras.end());
}

Vec2 Camera::centre() const {
  return transform().position().xy();
}

float Camera::PixelsPerMetre(Vec2 screenSize) const {
  // The screen height spans twice the half-height: 720 pixels at size 6 give 60 pixels per metre.
  // The 0.01 floor prevents division by zero.
  return screenSize.y / (2 * std::max(orthographicSize, 0.01f));
}

Affine2 Camera::View(Vec2 screenSize) const {
  float k = PixelsPerMetre(screenSize);
  Vec2 c = centre();
  // The negative y scale turns y-up metres into y-down pixels; the translation puts the centre at
  // mid-screen.
  return {k, 0, 0, -k, screenSize.x * 0.5f - c.x * k, screenSize.y * 0.5f + c.y * k};
}

Vec2 Camera::WorldToScreen(Vec3 world, Vec2 screenSize) const {
  return View(screenSize).Apply(world.xy());
}

Vec3 Camera::ScreenToWorld(Vec2 screen, Vec2 screenSize) const {
  float k = PixelsPerMetre(screenSize);
  Vec2 c = centre();
  return {c.x + (screen.x - screenSize.x * 0.5f) / k, c.y - (screen.y - screenSize.y * 0.5f) / k,
          0};
}

Camera* Camera::main() {
  World* world = World::Current();
  Camera* first = nullptr;
  for (Camera* c : gCameras) {
    // Without a current world, cameras of every world are candidates.
    if (world && &c->gameObject()->world() != world) continue;
    if (c->gameObject()->tag == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

Camera* Camera::Drawing(const World& world) {
  Camera* best = nullptr;
  for (Camera* c : gCameras) {
    if (&c->gameObject()->world() != &world) continue;
    // The strict comparison keeps the earliest enabled camera when depths tie.
    if (!best || c->depth > best->depth) best = c;
  }
  return best;
}

}  // namespace engine
