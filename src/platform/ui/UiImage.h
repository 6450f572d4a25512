#pragma once

#include <vector>

#include "platform/render/Painter.h"
#include "platform/ui/Graphic.h"

namespace engine {

struct UiPlacement;

/// How much of an image shows, for progress bars and gauges.
enum class FillMethod {
  None,        // all of it
  Horizontal,  // from the left (origin 0) or the right (origin 1)
  Vertical,    // from the bottom (origin 0) or the top (origin 1)
  Radial360,   // a clock hand from the bottom (0), right (1), top (2) or left (3)
};

/// A UI image: a picture, or a flat (optionally rounded) panel when it has none, on the
/// element's rectangle, tinted by its colour.
class UiImage final : public Graphic {
 public:
  /// The picture (not owned: the picture registry keeps it); none draws a flat panel in the
  /// colour.
  const Texture* texture = nullptr;
  /// Corner radius of a flat panel, canvas units.
  float cornerRadius = 0;
  /// Fits the picture inside the rectangle keeping its width-to-height ratio.
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::None;
  /// 0..1: how much shows.
  float fillAmount = 1;
  /// Where the fill starts (see `FillMethod`).
  int fillOrigin = 0;
  /// The radial fill turns clockwise.
  bool fillClockwise = true;

  /// The triangles the image draws as, screen pixels.
  std::vector<Vertex> BuildMesh(const UiPlacement& placement, Color color) const;
  void Draw(Painter& painter, const UiNode& node) const override;
};

}  // namespace engine
