/*
 * Draws each canvas by laying it out into a flat list of nodes and walking that list in order. The
 * walk keeps at most one clip on the painter and changes it when a node's clip differs from the
 * last. The subtree of a CachedGroup is drawn as one picture where possible, otherwise node by
 * node.
 */
#include "platform/ui/UiRender.h"

#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/CachedGroup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiLayout.h"

namespace engine {
namespace {

void DrawNode(Painter& painter, const UiNode& node) {
  // Comes before the graphics, so a tint set here shows in the same frame.
  for (Button* b : node.object->GetComponents<Button>()) b->ApplyTint(node.interactable);
  for (Graphic* g : node.object->GetComponents<Graphic>()) {
    if (g->enabled()) g->Draw(painter, node);
  }
}

// One past the last node of the subtree that starts at `first`.
size_t SubtreeEnd(const std::vector<UiNode>& nodes, size_t first) {
  size_t end = first + 1;
  while (end < nodes.size() && nodes[end].depth > nodes[first].depth) ++end;
  return end;
}

// The nodes [first, end) as one cached picture, when none of them is clipped.
bool DrawCached(Painter& painter, CachedGroup& group, const std::vector<UiNode>& nodes,
                size_t first, size_t end) {
  for (size_t i = first; i < end; ++i) {
    // DrawNode pushes no clip, so a clipped node inside the picture would draw past its mask.
    if (nodes[i].clip) return false;
  }
  if (!painter.BeginCached(group.cache)) return false;
  for (size_t i = first; i < end; ++i) DrawNode(painter, nodes[i]);
  painter.EndCached();
  return true;
}

}  // namespace

void DrawUi(Painter& painter) {
  if (World* world = World::Current()) DrawUi(*world, painter);
}

void DrawUi(World& world, Painter& painter) {
  Vec2 screen = painter.size();
  Canvas::SetScreenSize(screen);
  for (Canvas* canvas : Canvas::InDrawOrder(world)) {
    std::optional<Rect> clip;
    const std::vector<UiNode> nodes = CollectUi(*canvas, screen);
    for (size_t i = 0; i < nodes.size(); ++i) {
      const UiNode& node = nodes[i];
      if (node.clip != clip) {
        // Popped before the push: node.clip already includes the outer masks, so clips need not
        // nest.
        if (clip) painter.PopClip();
        if (node.clip) painter.PushClip(*node.clip);
        clip = node.clip;
      }
      auto* group = node.object->GetComponent<CachedGroup>();
      if (group && group->enabled()) {
        size_t end = SubtreeEnd(nodes, i);
        if (DrawCached(painter, *group, nodes, i, end)) {
          // The loop's ++i then lands on end, the first node after the subtree.
          i = end - 1;
          continue;
        }
      }
      // After a failed cache attempt only this node is drawn here; its children follow in the loop
      // and may use caches of their own.
      DrawNode(painter, node);
    }
    if (clip) painter.PopClip();
  }
}

}  // namespace engine
