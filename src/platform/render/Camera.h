#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/Affine2.h"

namespace engine {

class World;

/// The side-on orthographic camera: it looks at the world from its transform's x, y with a view
/// `orthographicSize` metres from centre to top edge, over a sky gradient.
class Camera final : public Behaviour {
 public:
  /// Half the view's height, metres.
  float orthographicSize = 6;
  /// Sky colours at the top and bottom of the screen.
  Color skyTop = Color::Hex(0x3d8fd6);
  Color skyBottom = Color::Hex(0xcdeaf2);
  /// Share of the screen's height, from the top, over which the sky turns from `skyTop` to
  /// `skyBottom`; below it the sky is `skyBottom` (hills cover it, and it costs no drawing).
  float skyHorizon = 0.65f;
  /// Of the enabled cameras, the one with the highest depth draws.
  int depth = 0;

  void OnEnable() override;
  void OnDisable() override;

  /// The view's centre, metres.
  Vec2 centre() const;
  /// Screen pixels per world metre at this screen size.
  float PixelsPerMetre(Vec2 screenSize) const;
  /// World metres to screen pixels (y down, 0, 0 the top-left corner).
  Vec2 WorldToScreen(Vec3 world, Vec2 screenSize) const;
  /// Screen pixels to world metres (z = 0).
  Vec3 ScreenToWorld(Vec2 screen, Vec2 screenSize) const;
  /// The world map to screen pixels.
  Affine2 View(Vec2 screenSize) const;

  /// The enabled camera tagged "MainCamera" (the first such), else the first enabled one.
  static Camera* main();
  /// The enabled camera of `world` that draws: the highest depth, the earliest on a tie.
  static Camera* Drawing(const World& world);
};

}  // namespace engine
