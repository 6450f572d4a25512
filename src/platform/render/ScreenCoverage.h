#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace engine {

/// Which rows of the screen nearer opaque ground already covers, in narrow vertical bins. The
/// sky and farther ground leave out what would be painted over: with several hill rows, most
/// of the frame's pixels would otherwise be filled two or three times.
class ScreenCoverage {
 public:
  /// A covered run of rows, pixels (top <= bottom), or none.
  struct Span {
    float top = 0, bottom = -1;
    bool empty() const { return bottom < top; }
  };

  explicit ScreenCoverage(Vec2 screenSize, float binPixels = 16);

  /// A body under a surface line from (x0, surface0) to (x1, surface1) down to `bottom`, in
  /// screen pixels (y down). Adds it to the bins it spans completely once `Commit` is called.
  void AddColumn(float x0, float surface0, float x1, float surface1, float bottom);
  /// Folds the columns added since the last commit into the coverage.
  void Commit();
  /// The rows covered everywhere across screen columns [x0, x1].
  Span Covered(float x0, float x1) const;
  int binCount() const { return int(spans_.size()); }
  float binPixels() const { return binPixels_; }

 private:
  struct Pending {
    float width = 0, top = -1e30f, bottom = 1e30f;
  };
  float BinEnd(int bin) const;

  float binPixels_, screenWidth_;
  std::vector<Span> spans_;
  std::vector<Pending> pending_;
};

}  // namespace engine
