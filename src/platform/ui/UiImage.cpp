/*
 * Turns an image's settings into screen triangles: the rectangle is fitted to the picture, cut by
 * the fill, then outlined and fanned by the UiMesh functions. Draw leaves the painter alone when
 * nothing would show.
 */
#include "platform/ui/UiImage.h"

#include "platform/ui/UiLayout.h"
#include "platform/ui/UiMesh.h"

namespace engine {
namespace {

// The largest rectangle of the picture's proportions centred in `r`.
Rect FitAspect(Rect r, float aspect) {
  if (aspect <= 0 || r.w <= 0 || r.h <= 0) return r;
  // Too wide a rectangle is narrowed: 200 x 100 with aspect 1 becomes 100 x 100, moved right by
  // 50.
  if (r.w / r.h > aspect) {
    float w = r.h * aspect;
    return {r.x + (r.w - w) / 2, r.y, w, r.h};
  }
  float h = r.w / aspect;
  return {r.x, r.y + (r.h - h) / 2, r.w, h};
}

}  // namespace

std::vector<Vertex> UiImage::BuildMesh(const UiPlacement& placement, Color drawColor) const {
  Rect full = placement.rect;
  if (texture && preserveAspect && texture->height() > 0) {
    full = FitAspect(full, float(texture->width()) / float(texture->height()));
  }
  const float amount = fillMethod == FillMethod::None ? 1.0f : Clamp01(fillAmount);
  if (amount <= 0) return {};
  std::vector<Vec2> outline;
  Rect shown = full;
  switch (fillMethod) {
    case FillMethod::None:
      break;
    case FillMethod::Horizontal:
      shown.w = full.w * amount;
      // Keeps the right edge fixed: 200 wide at 0.25 leaves 50, starting 150 in.
      if (fillOrigin == 1) shown.x = full.x + full.w - shown.w;
      break;
    case FillMethod::Vertical:
      shown.h = full.h * amount;
      if (fillOrigin == 1) shown.y = full.y + full.h - shown.h;
      break;
    case FillMethod::Radial360:
      outline = MeshRadial(full, amount, fillOrigin, fillClockwise);
      break;
  }
  // Only a radial fill has made an outline by now. Corners are rounded on the cut rectangle, so a
  // partly filled bar is round at both ends; a picture ignores the radius.
  if (outline.empty()) outline = texture ? MeshBox(shown) : MeshRoundedBox(shown, cornerRadius);
  std::vector<Vertex> out;
  // The picture stays put under a fill: it is cut, not squashed.
  AppendFan(out, outline, placement.toScreen, drawColor, full);
  return out;
}

void UiImage::Draw(Painter& painter, const UiNode& node) const {
  Color c = DrawColor(node);
  if (c.a <= 0) return;
  auto mesh = BuildMesh(node.placement, c);
  if (!mesh.empty()) painter.FillTriangles(mesh, texture);
}

}  // namespace engine
