#include "platform/render/TerrainRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Painter.h"
#include "platform/render/ScreenCoverage.h"

namespace engine {
namespace {

// A repeatable shade in [-1, 1] per facet, so the ground looks the same every run.
float FacetNoise(uint32_t i) {
  uint32_t h = i * 0x9E3779B1u;
  h ^= h >> 15;
  h *= 0x85EBCA77u;
  h ^= h >> 13;
  return float(h & 0xffff) / 32767.5f - 1.0f;
}

// How far a cut piece still reaches under the ground covering it.
constexpr float kSeamPixels = 2;

}  // namespace

void TerrainRenderer::SetSurface(std::vector<Vec2> surface, float depth) {
  surface_.clear();
  blends_.clear();
  for (Vec2 p : surface) {
    if (surface_.empty() || p.x > surface_.back().x) surface_.push_back(p);
  }
  if (surface_.empty()) return;
  float lowest = surface_[0].y;
  top_ = surface_[0].y;
  for (Vec2 p : surface_) lowest = std::min(lowest, p.y), top_ = std::max(top_, p.y);
  bottom_ = lowest - std::max(depth, 0.0f);
  shades_.resize(surface_.size() * size_t(layers + 2) * 2);
  for (size_t i = 0; i < shades_.size(); ++i) shades_[i] = FacetNoise(uint32_t(i));
}

void TerrainRenderer::BlendInto(End end, const TerrainRenderer& neighbour, float length) {
  if (surface_.size() < 2 || length <= 0) return;
  std::vector<Color> theirs = neighbour.BandColors();
  theirs.resize(size_t(layers + 2), theirs.empty() ? materialColor() : theirs.back());
  // A later neighbour at the same end replaces the earlier one.
  std::erase_if(blends_, [end](const Blend& b) { return b.end == end; });
  blends_.push_back({end, length, std::move(theirs)});
}

std::vector<Color> TerrainRenderer::BandColors() const {
  int bands = layers + 2;
  std::vector<Color> colors(static_cast<size_t>(bands));
  Color body = materialColor();
  colors[0] = stripColor;
  for (int k = 1; k < bands; ++k) {
    colors[size_t(k)] = Color::Lerp(body, bottomColor, float(k - 1) / float(bands - 1));
  }
  return colors;
}

float TerrainRenderer::BlendWeight(const Blend& blend, float x) const {
  if (surface_.empty()) return 0;
  float distance = blend.end == End::Start ? x - surface_.front().x : surface_.back().x - x;
  return 0.5f * std::clamp(1 - distance / blend.length, 0.0f, 1.0f);
}

Color TerrainRenderer::Blended(Color own, size_t band, float x) const {
  for (const Blend& blend : blends_)
    own = Color::Lerp(own, blend.bands[band], BlendWeight(blend, x));
  return own;
}

float TerrainRenderer::Reach(float x) const {
  float reach = 0;
  for (const Blend& blend : blends_) reach = std::max(reach, BlendWeight(blend, x));
  return reach;
}

Color TerrainRenderer::BandColorAt(int band, float x) const {
  std::vector<Color> own = BandColors();
  size_t k = size_t(std::clamp(band, 0, int(own.size()) - 1));
  if (surface_.empty()) return own[k];
  // Colours are set at the surface's points and run straight between them.
  x = std::clamp(x, surface_.front().x, surface_.back().x);
  if (surface_.size() < 2) return Blended(own[k], k, x);
  auto it = std::lower_bound(surface_.begin() + 1, surface_.end() - 1, x,
                             [](Vec2 p, float v) { return p.x < v; });
  Vec2 q = *it, p = *(it - 1);
  return Color::Lerp(Blended(own[k], k, p.x), Blended(own[k], k, q.x), (x - p.x) / (q.x - p.x));
}

float TerrainRenderer::HeightAt(float x) const {
  if (surface_.empty()) return 0;
  if (x <= surface_.front().x) return surface_.front().y;
  if (x >= surface_.back().x) return surface_.back().y;
  auto it = std::lower_bound(surface_.begin(), surface_.end(), x,
                             [](Vec2 p, float v) { return p.x < v; });
  Vec2 b = *it, a = *(it - 1);
  return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

std::optional<Bounds> TerrainRenderer::LocalBounds() const {
  if (surface_.empty()) return Bounds{};
  return Bounds{{surface_.front().x, bottom_}, {surface_.back().x, top_}};
}

bool TerrainRenderer::AddCoverage(const Affine2& toScreen, ScreenCoverage& coverage) const {
  Color body = materialColor();
  if (surface_.size() < 2 || !toScreen.IsAxisAligned() || toScreen.d >= 0) return false;
  if (body.a < 1 || stripColor.a < 1 || bottomColor.a < 1) return false;
  float bottom = toScreen.Apply({0, bottom_}).y;
  for (size_t i = 0; i + 1 < surface_.size(); ++i) {
    Vec2 a = toScreen.Apply(surface_[i]), b = toScreen.Apply(surface_[i + 1]);
    coverage.AddColumn(a.x, a.y, b.x, b.y, bottom);
  }
  coverage.Commit();
  return true;
}

void TerrainRenderer::Draw(const RenderContext& context, const Affine2& toScreen) {
  size_t n = surface_.size();
  if (n < 2) return;
  int bands = layers + 2;
  // Band colours from the strip down to the bottom.
  std::vector<Color> bandColors = BandColors();
  // Where a neighbour blends in, a piece's colour changes along it.
  auto blended = [&](size_t i) { return Reach(surface_[i].x) > 0 || Reach(surface_[i + 1].x) > 0; };
  // Offsets below the surface where each band starts; the last runs to the bottom.
  std::vector<float> offsets(static_cast<size_t>(bands) + 1);
  offsets[0] = 0;
  offsets[1] = stripDepth;
  for (int k = 2; k < bands; ++k) offsets[size_t(k)] = stripDepth + layerDepth * float(k - 1);
  offsets[size_t(bands)] = INFINITY;

  vertices_.clear();
  indices_.clear();
  bool axisAligned = toScreen.IsAxisAligned();
  bool upright = axisAligned && toScreen.d < 0;  // y up in the world is up on screen
  float screenW = context.screenSize.x, screenH = context.screenSize.y;
  auto visible = [&](size_t i, float* xa, float* xb) {
    *xa = toScreen.Apply(surface_[i]).x, *xb = toScreen.Apply(surface_[i + 1]).x;
    return !(std::max(*xa, *xb) < 0 || std::min(*xa, *xb) > screenW);
  };
  // The deepest band is one flat colour. Seen upright, it is cut off where its top is lowest
  // on screen and one rectangle fills the rest: a software rasteriser fills whole tiles of a
  // big rectangle at a time, where tall thin pieces cost several times more.
  float deepTop = -INFINITY;
  float left = INFINITY, right = -INFINITY;
  if (upright) {
    float o = offsets[size_t(bands - 1)];
    for (size_t i = 0; i + 1 < n; ++i) {
      float xa, xb;
      if (!visible(i, &xa, &xb)) continue;
      if (!blended(i)) left = std::min(left, xa), right = std::max(right, xb);
      for (Vec2 p : {surface_[i], surface_[i + 1]}) {
        deepTop = std::max(deepTop, toScreen.Apply({p.x, std::max(p.y - o, bottom_)}).y);
      }
    }
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    Vec2 a = surface_[i], b = surface_[i + 1];
    ScreenCoverage::Span hidden;
    if (axisAligned) {
      float xa, xb;
      if (!visible(i, &xa, &xb)) continue;
      if (context.coverage) hidden = context.coverage->Covered(xa, xb);
    }
    bool changing = blended(i);
    for (int k = 0; k < bands; ++k) {
      float o0 = offsets[size_t(k)], o1 = offsets[size_t(k) + 1];
      float a0 = std::max(a.y - o0, bottom_), b0 = std::max(b.y - o0, bottom_);
      float a1 = std::max(a.y - o1, bottom_), b1 = std::max(b.y - o1, bottom_);
      if (a0 <= bottom_ && b0 <= bottom_) break;  // this column's bands ended above
      bool deepest = k == bands - 1;
      Color base = bandColors[size_t(k)];
      size_t facet = (i * size_t(bands) + size_t(k)) * 2;
      Vec2 ta = toScreen.Apply({a.x, a0}), tb = toScreen.Apply({b.x, b0});
      Vec2 ba = toScreen.Apply({a.x, a1}), bb = toScreen.Apply({b.x, b1});
      // Blended pieces go down whole: the rectangle is one colour.
      if (deepest && upright && !changing) ba.y = bb.y = std::min(ba.y, deepTop);
      if (!hidden.empty() && std::max(ba.y, bb.y) <= hidden.bottom) {
        // Nearer ground covers the rows from `hidden.top` down: leave the piece out when it is
        // all below that, else stop it there (a little under, so no seam shows).
        // Only a cut under both bottom corners keeps the rest of the piece as it was.
        float line = hidden.top + kSeamPixels;
        if (std::min(ta.y, tb.y) >= line) continue;
        float cut = std::max(line, std::max(ta.y, tb.y));
        if (ba.y > cut && bb.y > cut) ba.y = bb.y = cut;
      }
      if (upright && ba.y <= ta.y && bb.y <= tb.y) continue;  // cut away whole
      for (int half = 0; half < 2; ++half) {
        // Two triangles per band piece, shaded apart: the faceted look.
        float shade = deepest ? 0 : facetShade * shades_[facet + size_t(half)];
        Color ca = base.Scaled(1 + shade), cb = ca;
        if (changing) {
          // Toward the join the facets even out, so both sides end in the same colour.
          ca = Blended(base, size_t(k), a.x).Scaled(1 + shade * (1 - 2 * Reach(a.x)));
          cb = Blended(base, size_t(k), b.x).Scaled(1 + shade * (1 - 2 * Reach(b.x)));
        }
        int first = int(vertices_.size());
        if (half == 0) {
          vertices_.push_back({ta, ca, {}});
          vertices_.push_back({tb, cb, {}});
          vertices_.push_back({bb, cb, {}});
        } else {
          vertices_.push_back({ta, ca, {}});
          vertices_.push_back({bb, cb, {}});
          vertices_.push_back({ba, ca, {}});
        }
        indices_.insert(indices_.end(), {first, first + 1, first + 2});
      }
    }
  }
  // The rectangle reaches a pixel past the screen's edges (SDL's software renderer leaves out
  // the last row and column of one that ends on them), and no further than it needs to fill.
  float deepBottom = std::min(toScreen.Apply({0, bottom_}).y, screenH + 1);
  left = std::max(left, -1.0f), right = std::min(right, screenW + 1);
  if (upright && context.coverage && left < right) {
    // Nearer ground covering the rectangle's whole width from some row down hides the rest.
    ScreenCoverage::Span hidden = context.coverage->Covered(left, right);
    if (!hidden.empty() && hidden.bottom >= std::min(deepBottom, screenH))
      deepBottom = std::min(deepBottom, std::max(hidden.top + kSeamPixels, deepTop));
  }
  if (upright && deepTop < std::min(deepBottom, screenH) && left < right) {
    Vec2 corners[4] = {{left, deepTop}, {right, deepTop}, {right, deepBottom}, {left, deepBottom}};
    int first = int(vertices_.size());
    for (Vec2 c : corners) vertices_.push_back({c, bandColors.back(), {}});
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  context.painter.FillIndexed(vertices_, indices_);
}

}  // namespace engine
