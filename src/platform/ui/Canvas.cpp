#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasScaler.h"

namespace engine {
namespace {
Vec2 gScreenSize{1280, 720};
}  // namespace

float Canvas::ScaleFactor(Vec2 screenSize) const {
  auto* scaler = gameObject()->GetComponent<CanvasScaler>();
  return scaler && scaler->enabled() ? scaler->ScaleFactor(screenSize) : 1.0f;
}

Vec2 Canvas::size() const {
  return gScreenSize / ScaleFactor();
}

Vec2 Canvas::ScreenSize() {
  return gScreenSize;
}

void Canvas::SetScreenSize(Vec2 pixels) {
  gScreenSize = pixels;
}

std::vector<Canvas*> Canvas::InDrawOrder(const World& world) {
  std::vector<Canvas*> roots;
  for (Canvas* c : world.FindObjectsOfType<Canvas>()) {
    if (!c->enabled()) continue;
    const Transform* parent = c->transform().parent();
    if (parent && parent->gameObject().GetComponentInParent<Canvas>()) continue;
    roots.push_back(c);
  }
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return roots;
}

}  // namespace engine
