#include "platform/render/Triangulate.h"

#include <cmath>

namespace engine {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return Vec2::Cross(a - o, b - o);
}

// Strictly inside or on the edge of the counter-clockwise triangle abc.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

float PolygonArea(std::span<const Vec2> points) {
  float twice = 0;
  for (size_t i = 0, n = points.size(); i < n; ++i) {
    twice += Vec2::Cross(points[i], points[(i + 1) % n]);
  }
  return twice * 0.5f;
}

bool IsConvex(std::span<const Vec2> points) {
  size_t n = points.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    float turn = Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
    if (std::fabs(turn) < 1e-9f) continue;
    int s = turn > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

std::vector<int> Triangulate(std::span<const Vec2> points) {
  std::vector<int> out;
  int n = int(points.size());
  if (n < 3) return out;
  out.reserve(size_t(n - 2) * 3);
  // Work on a counter-clockwise ring of indices.
  std::vector<int> ring(static_cast<size_t>(n));
  bool ccw = PolygonArea(points) >= 0;
  for (int i = 0; i < n; ++i) ring[size_t(i)] = ccw ? i : n - 1 - i;

  auto isEar = [&](size_t i) {
    size_t m = ring.size();
    int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
    Vec2 a = points[size_t(ia)], b = points[size_t(ib)], c = points[size_t(ic)];
    if (Cross(a, b, c) <= 0) return false;  // reflex or flat corner
    for (size_t j = 0; j < m; ++j) {
      int ip = ring[j];
      if (ip == ia || ip == ib || ip == ic) continue;
      Vec2 p = points[size_t(ip)];
      // Points sitting on a corner of the ear don't block it (touching outlines).
      if (p == a || p == b || p == c) continue;
      if (InTriangle(p, a, b, c)) return false;
    }
    return true;
  };

  size_t i = 0, sinceLastClip = 0;
  while (ring.size() > 3) {
    size_t m = ring.size();
    if (sinceLastClip > m) {
      // No ear left (a self-crossing outline): drop the flattest corner and go on.
      size_t flattest = 0;
      float best = INFINITY;
      for (size_t j = 0; j < m; ++j) {
        float turn = std::fabs(Cross(points[size_t(ring[(j + m - 1) % m])], points[size_t(ring[j])],
                                     points[size_t(ring[(j + 1) % m])]));
        if (turn < best) best = turn, flattest = j;
      }
      ring.erase(ring.begin() + long(flattest));
      sinceLastClip = 0;
      continue;
    }
    i %= m;
    if (isEar(i)) {
      out.push_back(ring[(i + m - 1) % m]);
      out.push_back(ring[i]);
      out.push_back(ring[(i + 1) % m]);
      ring.erase(ring.begin() + long(i));
      sinceLastClip = 0;
    } else {
      ++i;
      ++sinceLastClip;
    }
  }
  if (Cross(points[size_t(ring[0])], points[size_t(ring[1])], points[size_t(ring[2])]) > 0) {
    out.insert(out.end(), ring.begin(), ring.end());
  }
  return out;
}

}  // namespace engine
