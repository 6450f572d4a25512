#include "platform/ui/RawImage.h"

#include <vector>

#include "platform/ui/UiLayout.h"
#include "platform/ui/UiMesh.h"

namespace engine {

void RawImage::Draw(Painter& painter, const UiNode& node) const {
  Color c = DrawColor(node);
  if (!texture || c.a <= 0) return;
  const Rect& r = node.placement.rect;
  std::vector<Vertex> mesh;
  AppendFan(mesh, MeshBox(r), node.placement.toScreen, c, r, uvRect);
  painter.FillTriangles(mesh, texture);
}

}  // namespace engine
