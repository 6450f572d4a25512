/*
 * Records, for each vertical strip of the screen, one run of y that is completely hidden.
 * AddColumn gathers the pieces of a shape as pending, Commit turns the strips they fill from side
 * to side into spans, and Covered reports what is hidden across a whole x range. Added columns
 * have no effect on Covered until Commit runs.
 */
#include "platform/render/ScreenCoverage.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenCoverage::ScreenCoverage(Vec2 screenSize, float binPixels)
    : binPixels_(binPixels), screenWidth_(screenSize.x) {
  int bins = std::max(1, int(std::ceil(screenSize.x / binPixels)));
  spans_.resize(size_t(bins));
  pending_.resize(size_t(bins));
}

float ScreenCoverage::BinEnd(int bin) const {
  // The last bin may be narrower: a screen 100 wide with bins of 16 has seven, the last from 96 to
  // 100.
  return std::min(float(bin + 1) * binPixels_, screenWidth_);
}

void ScreenCoverage::AddColumn(float x0, float surface0, float x1, float surface1, float bottom) {
  if (x1 < x0) std::swap(x0, x1), std::swap(surface0, surface1);
  if (x1 - x0 < 1e-3f) return;
  int first = std::max(0, int(std::floor(x0 / binPixels_)));
  int last = std::min(binCount() - 1, int(std::floor(x1 / binPixels_)));
  for (int b = first; b <= last; ++b) {
    float u0 = std::max(x0, float(b) * binPixels_), u1 = std::min(x1, BinEnd(b));
    if (u1 <= u0) continue;
    auto surfaceAt = [&](float u) {
      return surface0 + (surface1 - surface0) * (u - x0) / (x1 - x0);
    };
    Pending& p = pending_[size_t(b)];
    // Widths are summed, so columns added between two commits are expected not to overlap in x.
    p.width += u1 - u0;
    // Straight edges: the lowest surface point of the piece is at one of its ends.
    p.top = std::max({p.top, surfaceAt(u0), surfaceAt(u1)});
    p.bottom = std::min(p.bottom, bottom);
  }
}

void ScreenCoverage::Commit() {
  for (int b = 0; b < binCount(); ++b) {
    Pending& p = pending_[size_t(b)];
    float binWidth = BinEnd(b) - float(b) * binPixels_;
    // A bin filled only partly across is dropped, since its span speaks for the full width. The
    // 0.01 allows for rounding in the sum.
    if (p.width >= binWidth - 0.01f && p.bottom > p.top) {
      Span add{p.top, p.bottom};
      Span& s = spans_[size_t(b)];
      if (s.empty()) {
        s = add;
      } else if (add.top <= s.bottom && s.top <= add.bottom) {
        s = {std::min(s.top, add.top), std::max(s.bottom, add.bottom)};
      } else if (add.bottom - add.top > s.bottom - s.top) {
        s = add;  // two separate runs: keep the taller
      }
    }
    p = Pending{};
  }
}

ScreenCoverage::Span ScreenCoverage::Covered(float x0, float x1) const {
  if (x1 < x0) std::swap(x0, x1);
  int first = std::max(0, int(std::floor(x0 / binPixels_)));
  // An x1 exactly on a bin's left edge takes that bin in too: with bins of 16, the range 0 to 16
  // reads bins 0 and 1.
  int last = std::min(binCount() - 1, int(std::floor(x1 / binPixels_)));
  if (first > last) return {};
  Span out{-1e30f, 1e30f};
  for (int b = first; b <= last; ++b) {
    const Span& s = spans_[size_t(b)];
    if (s.empty()) return {};
    // Keeps only the y range shared by the bins. Spans that do not meet, such as 0 to 50 and 80 to
    // 120, leave top 80 below bottom 50.
    out = {std::max(out.top, s.top), std::min(out.bottom, s.bottom)};
  }
  return out;
}

}  // namespace engine
