#include "platform/ui/UiRender.h"

#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiLayout.h"

namespace engine {

void DrawUi(Painter& painter) {
  if (World* world = World::Current()) DrawUi(*world, painter);
}

void DrawUi(World& world, Painter& painter) {
  Vec2 screen = painter.size();
  Canvas::SetScreenSize(screen);
  for (Canvas* canvas : Canvas::InDrawOrder(world)) {
    std::optional<Rect> clip;
    for (const UiNode& node : CollectUi(*canvas, screen)) {
      if (node.clip != clip) {
        if (clip) painter.PopClip();
        if (node.clip) painter.PushClip(*node.clip);
        clip = node.clip;
      }
      for (Button* b : node.object->GetComponents<Button>()) b->ApplyTint(node.interactable);
      for (Graphic* g : node.object->GetComponents<Graphic>()) {
        if (g->enabled()) g->Draw(painter, node);
      }
    }
    if (clip) painter.PopClip();
  }
}

}  // namespace engine
