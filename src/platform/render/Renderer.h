#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Affine2.h"

namespace engine {

class Painter;
class Parallax;
class ScreenCoverage;
class Transform;
class World;

/// What a renderer needs to draw one frame: the painter and the camera's view.
struct RenderContext {
  Painter& painter;
  /// Output size, pixels.
  Vec2 screenSize;
  /// The camera's centre, metres.
  Vec2 cameraCentre;
  /// Screen pixels per world metre.
  float pixelsPerMetre = 1;
  /// What nearer opaque ground covers, for leaving out hidden pixels; may be null.
  const ScreenCoverage* coverage = nullptr;

  /// World metres to screen pixels for a layer that moves with `factor` of the camera's motion
  /// and sits as placed when the camera is at `anchor` (1: the world itself).
  Affine2 View(Vec2 factor = {1, 1}, Vec2 anchor = {}, float scale = 1) const;
};

/// A local box, metres.
struct Bounds {
  Vec2 min, max;
};

/// Something drawn in the world. Renderers draw in order of `sortingLayer`, then
/// `orderInLayer`, then depth (larger z is farther, drawn first), then creation.
class Renderer : public Behaviour {
 public:
  Renderer();

  /// Drawn in increasing order.
  int sortingLayer = 0;
  /// Drawn in increasing order within a sorting layer.
  int orderInLayer = 0;
  /// The object's colour.
  Color color;

  /// Gives the material a colour that replaces `color` (a taken checkpoint turns green).
  void SetMaterialColor(Color c) {
    materialColor_ = c;
    hasMaterialColor_ = true;
  }
  /// The material colour if one was set, else `color`.
  Color materialColor() const { return hasMaterialColor_ ? materialColor_ : color; }

  /// Draws; `toScreen` maps this object's local metres to screen pixels.
  virtual void Draw(const RenderContext& context, const Affine2& toScreen) = 0;
  /// The local box the drawing stays in, for skipping what is off screen; none: always drawn.
  virtual std::optional<Bounds> LocalBounds() const { return std::nullopt; }
  /// Adds the screen it hides completely (opaque ground) to `coverage`; false if none.
  virtual bool AddCoverage(const Affine2& /*toScreen*/, ScreenCoverage& /*coverage*/) const {
    return false;
  }

  void OnEnable() final;
  void OnDisable() final;

  /// Creation order, the last tie-breaker of the drawing order.
  uint64_t sequence() const { return sequence_; }
  /// The parallax layer this renderer is in (on it or an ancestor), or null.
  const Parallax* parallax();
  /// The enabled renderers on active objects of `world`.
  static std::vector<Renderer*> InWorld(const World& world);

 private:
  uint64_t sequence_;
  Color materialColor_;
  bool hasMaterialColor_ = false;
  Handle<Parallax> parallax_;
  int parallaxGeneration_ = -1;
  size_t registryIndex_ = SIZE_MAX;
};

/// An object's local metres to world metres, with the y turn drawn as a horizontal squash
/// (width × |cos y|) and the x turn as a vertical one.
Affine2 ObjectToWorld(const Transform& transform);

/// Puts renderers in drawing order (see `Renderer`).
void SortForDrawing(std::vector<Renderer*>& renderers);

}  // namespace engine
