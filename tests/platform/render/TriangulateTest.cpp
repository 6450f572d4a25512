#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/Triangulate.h"

using namespace engine;

namespace {

struct PolygonCase {
  std::string name;
  std::vector<Vec2> points;
  bool convex;
};

std::vector<PolygonCase> Cases() {
  std::vector<Vec2> star;
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 ? 1.0f : 2.5f, a = float(i) * 36 * kDeg2Rad;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  std::vector<Vec2> comb{{0, 0}, {10, 0}, {10, 4}};
  for (int t = 4; t >= 0; --t) {
    comb.push_back({float(t) * 2 + 1.5f, 4});
    comb.push_back({float(t) * 2 + 1.5f, 1});
    comb.push_back({float(t) * 2 + 0.5f, 1});
    comb.push_back({float(t) * 2 + 0.5f, 4});
  }
  comb.push_back({0, 4});
  // Ground under a bumpy surface, with a run of points on one straight line.
  std::vector<Vec2> terrain{{0, -3}, {12, -3}};
  for (int x = 12; x >= 0; --x)
    terrain.push_back({float(x), x >= 4 && x <= 8 ? 1.0f : std::sin(float(x)) * 2});
  return {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
      {"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, false},
      {"L shape clockwise", {{0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}, {0, 0}}, false},
      {"star", star, false},
      {"comb", comb, false},
      {"terrain", terrain, false},
  };
}

}  // namespace

TEST(Triangulate, CoversNonConvexPolygonsExactly) {
  for (const PolygonCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsConvex(c.points), c.convex);
    std::vector<int> indices = Triangulate(c.points);
    ASSERT_EQ(indices.size() % 3, 0u);
    float sum = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
      Vec2 a = c.points[size_t(indices[i])], b = c.points[size_t(indices[i + 1])],
           d = c.points[size_t(indices[i + 2])];
      float area = Vec2::Cross(b - a, d - a) * 0.5f;
      EXPECT_GT(area, 0) << "triangles come out counter-clockwise, none flipped";
      sum += area;
    }
    // Area preserved means no triangle outside the outline and no hole left.
    EXPECT_NEAR(sum, std::fabs(PolygonArea(c.points)), 1e-3f);
  }
}

TEST(Triangulate, TooFewPointsGiveNothing) {
  std::vector<Vec2> two{{0, 0}, {1, 1}};
  EXPECT_TRUE(Triangulate(two).empty());
  EXPECT_FALSE(IsConvex(two));
}
