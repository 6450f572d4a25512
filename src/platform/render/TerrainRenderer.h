#pragma once

#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"

namespace engine {

/// Ground seen from the side: a body under a surface line, with a lighter strip along the
/// surface, darker layers below and a darkest bottom, each facet shaded a little differently for
/// the low-poly look. The body takes `color` (or the material colour).
class TerrainRenderer final : public Renderer {
 public:
  /// The lit strip along the surface.
  Color stripColor = Color::Hex(0x86c95a);
  /// The colour the body darkens to at its bottom.
  Color bottomColor = Color::Hex(0x5a3a28);
  /// Thickness of the strip, metres.
  float stripDepth = 0.4f;
  /// Thickness of each layer between the strip and the bottom band, metres.
  float layerDepth = 1.6f;
  /// Layers between the strip and the bottom band.
  int layers = 2;
  /// How much facets differ in brightness (0: flat).
  float facetShade = 0.05f;

  /// Sets the surface (local metres, x increasing) and how far the body reaches below the
  /// surface's lowest point. Points that go back in x are dropped.
  void SetSurface(std::vector<Vec2> surface, float depth);
  const std::vector<Vec2>& surface() const { return surface_; }
  /// The body's bottom, local metres.
  float bottom() const { return bottom_; }
  /// The surface's height at local x (clamped to the ends).
  float HeightAt(float x) const;

  /// Which end of the ground.
  enum class End { Start, End };
  /// Makes this ground meet `neighbour` at `end` without a step: over `length` metres (or the
  /// whole facet at that end, where it is longer) its colours turn halfway to the neighbour's,
  /// which does the same from its side, so both draw the same colours where they meet. Set
  /// the colours of both first.
  void BlendInto(End end, const TerrainRenderer& neighbour, float length);
  /// The colour band `band` (0: the strip, counting down) is drawn with at local x, facet
  /// shading aside.
  Color BandColorAt(int band, float x) const;

  void Draw(const RenderContext& context, const Affine2& toScreen) override;
  std::optional<Bounds> LocalBounds() const override;
  bool AddCoverage(const Affine2& toScreen, ScreenCoverage& coverage) const override;

 private:
  struct Blend {
    End end;
    float length;
    std::vector<Color> bands;  // the neighbour's band colours
  };
  std::vector<Color> BandColors() const;
  // How far x is turned toward a blended neighbour, 0 to 0.5.
  float BlendWeight(const Blend& blend, float x) const;
  // `own`, band `band`'s colour, turned toward the neighbours at x.
  Color Blended(Color own, size_t band, float x) const;
  // How far x is turned toward the nearest neighbour.
  float Reach(float x) const;

  std::vector<Vec2> surface_;
  std::vector<Blend> blends_;
  std::vector<float> shades_;  // one per facet, fixed when the surface is set
  float bottom_ = 0;
  float top_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
