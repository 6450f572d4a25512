/*
 * Works out where UI elements lie on screen. PlaceCanvas gives the root its map and rectangle, and
 * PlaceChild derives each further placement from the parent's. CollectUi walks a canvas top down,
 * handing alpha, input flags and clip on through UiNode, while Locate climbs from one element to
 * its topmost canvas and replays the same placements downwards. No placement is kept between
 * calls, so a result is out of date once something above the element moves.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
  return {a.x * b.x, a.y * b.y};
}

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that do not meet give a zero size, never a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Folds the object's canvas groups into what the node inherited.
void ApplyGroups(const GameObject& object, UiNode& node) {
  for (CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    node.alpha *= g->alpha;
    node.interactable = node.interactable && g->interactable;
    node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts;
  }
}

void Collect(GameObject& object, const UiNode& node, std::vector<UiNode>& out) {
  // A node goes out before its children, which gives the draw order and lets depth mark off
  // subtrees.
  out.push_back(node);
  std::optional<Rect> childClip = node.clip;
  if (auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
    Rect bounds = node.placement.ScreenBounds();
    // The mask clips its descendants but not itself. A rotated mask clips to its upright screen
    // bounds.
    childClip = node.clip ? Intersect(*node.clip, bounds) : bounds;
  }
  for (Transform* t : object.transform().children()) {
    GameObject& child = t->gameObject();
    if (!child.activeSelf() || child.IsDestroyed()) continue;
    UiNode c{&child,
             PlaceChild(node.placement, child),
             node.alpha,
             node.interactable,
             node.blocksRaycasts,
             childClip,
             node.depth + 1};
    // Works on the child's own node, so a group reaches its descendants but not its siblings. An
    // alpha of 0.5 below another 0.5 gives 0.25.
    ApplyGroups(child, c);
    Collect(child, c, out);
  }
}

}  // namespace

std::optional<Vec2> UiPlacement::ScreenToLocal(Vec2 screen) const {
  auto inverse = toScreen.Inverse();
  if (!inverse) return std::nullopt;
  return inverse->Apply(screen);
}

bool UiPlacement::Contains(Vec2 screen) const {
  auto local = ScreenToLocal(screen);
  return local && local->x >= rect.x && local->x <= rect.x + rect.w && local->y >= rect.y &&
         local->y <= rect.y + rect.h;
}

void UiPlacement::ScreenCorners(Vec2 out[4]) const {
  out[0] = toScreen.Apply({rect.x, rect.y});
  out[1] = toScreen.Apply({rect.x + rect.w, rect.y});
  out[2] = toScreen.Apply({rect.x + rect.w, rect.y + rect.h});
  out[3] = toScreen.Apply({rect.x, rect.y + rect.h});
}

Rect UiPlacement::ScreenBounds() const {
  Vec2 c[4];
  ScreenCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

float UiPlacement::PixelScale() const {
  return toScreen.ApplyVector({1, 0}).Length();
}

UiPlacement PlaceCanvas(const Canvas& canvas, Vec2 screenSize) {
  float scale = canvas.ScaleFactor(screenSize);
  // At 1920 x 1080 and scale 1.5 the canvas is 1280 x 720 units, starting at (-640, -360); that
  // corner maps to pixel (0, 1080).
  Vec2 size = screenSize / scale;
  // Canvas space is y up about the screen's centre; the screen is y down from its corner.
  return {UiAffine::Translation(screenSize / 2) * UiAffine::Scale({scale, -scale}),
          {-size.x / 2, -size.y / 2, size.x, size.y}};
}

UiPlacement PlaceChild(const UiPlacement& parent, const GameObject& child) {
  Vec2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, sizeDelta{0, 0};
  if (auto* rt = child.GetComponent<RectTransform>()) {
    anchorMin = rt->anchorMin;
    anchorMax = rt->anchorMax;
    pivot = rt->pivot;
    sizeDelta = rt->sizeDelta;
  }
  Vec2 parentMin{parent.rect.x, parent.rect.y}, parentSize{parent.rect.w, parent.rect.h};
  // Anchors 0 to 1 in a parent 400 wide with a sizeDelta of -20 give 400 - 20 = 380.
  Vec2 size = Mul(anchorMax - anchorMin, parentSize) + sizeDelta;
  // Where the pivot rests at a zero local position: with pivot 0.5 in that parent it is 200 in, so
  // the element spans 10 to 390.
  Vec2 reference = parentMin + Mul(anchorMin + Mul(anchorMax - anchorMin, pivot), parentSize);
  const Transform& t = child.transform();
  // Applied right to left: scale and rotation act about the pivot, the element's origin, before it
  // is moved into the parent.
  UiAffine local = UiAffine::Translation(reference + t.localPosition().xy()) *
                   UiAffine::Rotation(t.localEulerAngles().z) *
                   UiAffine::Scale(t.localScale().xy());
  return {parent.toScreen * local, {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}};
}

std::optional<UiPlacement> Locate(const GameObject& element) {
  // The chain from the topmost canvas down to the element.
  std::vector<const GameObject*> chain;
  const Canvas* root = nullptr;
  size_t rootIndex = 0;
  for (const Transform* t = &element.transform(); t; t = t->parent()) {
    chain.push_back(&t->gameObject());
    if (auto* c = t->gameObject().GetComponent<Canvas>()) {
      // Overwritten on the way up, so the topmost canvas wins.
      root = c;
      rootIndex = chain.size() - 1;
    }
  }
  if (!root) return std::nullopt;
  UiPlacement p = PlaceCanvas(*root, Canvas::ScreenSize());
  // Starts just below the canvas and ends at the element, chain[0]. When the element is the canvas
  // itself, the loop does not run.
  for (size_t i = rootIndex; i-- > 0;) p = PlaceChild(p, *chain[i]);
  return p;
}

std::vector<UiNode> CollectUi(const Canvas& canvas, Vec2 screenSize) {
  std::vector<UiNode> out;
  GameObject& root = *canvas.gameObject();
  if (!root.activeInHierarchy()) return out;
  UiNode node;
  node.object = &root;
  node.placement = PlaceCanvas(canvas, screenSize);
  // Collect applies groups to children only, so the root's own are folded in here.
  ApplyGroups(root, node);
  Collect(root, node, out);
  return out;
}

}  // namespace engine
