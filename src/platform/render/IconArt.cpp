#include "platform/render/IconArt.h"

#include <cmath>

#include "platform/render/Sketch.h"

namespace engine {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

// A faceted star: each point split along its spine into a lit and a shaded half.
void FacetedStar(Sketch& s, Vec2 centre, float outer, float inner, Color light, Color dark) {
  Vec2 pts[10];
  StarPoints(centre, outer, inner, pts);
  for (int i = 0; i < 10; ++i) {
    Vec2 a = pts[i], b = pts[(i + 1) % 10];
    // Point tips are even indices; the half after a tip faces right/down, so it's shaded.
    s.Poly({centre, a, b}, i % 2 == 0 ? dark : light);
  }
}

}  // namespace

void DrawCoinIcon(Painter& painter, Rect box) {
  Sketch s(painter, box);
  s.Circle({0.5f, 0.53f}, 0.45f, Color::Hex(0xc97a10));
  s.Circle({0.5f, 0.5f}, 0.45f, Color::Hex(0xe89b1a));
  s.Circle({0.5f, 0.5f}, 0.38f, Color::Hex(0xffc93c));
  s.Arc({0.5f, 0.5f}, 0.3f, 0.38f, 200, 340, Color::Hex(0xffe07a));
  FacetedStar(s, {0.5f, 0.51f}, 0.22f, 0.1f, Color::Hex(0xfff1a8), Color::Hex(0xf0a91f));
  s.Ellipse({0.34f, 0.3f}, {0.07f, 0.04f}, {1, 1, 1, 0.6f});
}

void DrawGemIcon(Painter& painter, Rect box) {
  Sketch s(painter, box);
  Vec2 l{0.08f, 0.38f}, tl{0.28f, 0.16f}, tr{0.72f, 0.16f}, r{0.92f, 0.38f}, b{0.5f, 0.9f};
  Vec2 ml{0.36f, 0.38f}, mr{0.64f, 0.38f}, tm{0.5f, 0.16f};
  s.Poly({l, tl, ml}, Color::Hex(0x7fe6f2));
  s.Poly({tl, tm, ml}, Color::Hex(0xb9f3fb));
  s.Poly({tm, mr, ml}, Color::Hex(0x9aeef7));
  s.Poly({tm, tr, mr}, Color::Hex(0x5fd5e6));
  s.Poly({tr, r, mr}, Color::Hex(0x32b7d1));
  s.Poly({l, ml, b}, Color::Hex(0x3cc3dc));
  s.Poly({ml, mr, b}, Color::Hex(0x25a4c4));
  s.Poly({mr, r, b}, Color::Hex(0x177ea3));
  s.Poly({{0.3f, 0.2f}, {0.4f, 0.2f}, {0.33f, 0.3f}}, {1, 1, 1, 0.8f});
}

void DrawStarIcon(Painter& painter, Rect box, bool earned) {
  Sketch s(painter, box);
  Vec2 shadow[10];
  StarPoints({0.5f, 0.55f}, 0.48f, 0.22f, shadow);
  s.Poly(shadow, earned ? Color::Hex(0xc8780f) : Color::Hex(0x5e6670));
  if (earned) {
    FacetedStar(s, {0.5f, 0.52f}, 0.46f, 0.2f, Color::Hex(0xffe14d), Color::Hex(0xffb21f));
  } else {
    FacetedStar(s, {0.5f, 0.52f}, 0.46f, 0.2f, Color::Hex(0xaab3bd), Color::Hex(0x8c96a1));
  }
}

void DrawLockIcon(Painter& painter, Rect box) {
  Sketch s(painter, box);
  s.Arc({0.5f, 0.4f}, 0.16f, 0.25f, 180, 360, Color::Hex(0xb9c0ca));
  s.RoundRect({0.25f, 0.38f, 0.09f, 0.12f}, 0.0f, Color::Hex(0xb9c0ca));
  s.RoundRect({0.66f, 0.38f, 0.09f, 0.12f}, 0.0f, Color::Hex(0x9aa2ad));
  s.RoundRect({0.16f, 0.46f, 0.68f, 0.46f}, 0.08f, Color::Hex(0xd9951e));
  s.RoundRect({0.16f, 0.43f, 0.68f, 0.44f}, 0.08f, Color::Hex(0xf5b83d));
  s.RoundRect({0.2f, 0.47f, 0.6f, 0.08f}, 0.04f, Color::Hex(0xffd77a));
  s.Circle({0.5f, 0.62f}, 0.065f, Color::Hex(0x5a3a14));
  s.Poly({{0.47f, 0.64f}, {0.53f, 0.64f}, {0.55f, 0.77f}, {0.45f, 0.77f}}, Color::Hex(0x5a3a14));
}

void DrawFuelIcon(Painter& painter, Rect box) {
  Sketch s(painter, box);
  Color red = Color::Hex(0xe8412c), dark = Color::Hex(0xa82a1c);
  s.Poly({{0.3f, 0.12f}, {0.44f, 0.12f}, {0.44f, 0.22f}, {0.3f, 0.22f}}, dark);  // cap
  s.Poly({{0.18f, 0.3f}, {0.3f, 0.18f}, {0.82f, 0.18f}, {0.82f, 0.92f}, {0.18f, 0.92f}}, dark);
  s.Poly({{0.18f, 0.3f}, {0.3f, 0.18f}, {0.78f, 0.18f}, {0.78f, 0.88f}, {0.18f, 0.88f}}, red);
  s.RoundRect({0.52f, 0.24f, 0.2f, 0.1f}, 0.04f, dark);  // handle
  s.Line({0.3f, 0.44f}, {0.66f, 0.8f}, 0.06f, dark);
  s.Line({0.66f, 0.44f}, {0.3f, 0.8f}, 0.06f, dark);
  s.Poly({{0.22f, 0.32f}, {0.3f, 0.24f}, {0.3f, 0.84f}, {0.22f, 0.84f}}, {1, 1, 1, 0.3f});
}

void DrawFlagIcon(Painter& painter, Rect box) {
  Sketch s(painter, box);
  s.Line({0.2f, 0.1f}, {0.2f, 0.92f}, 0.07f, Color::Hex(0xdde3ea));
  // A chequered flag, waving: two rows of squares along a bent top edge.
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 3; ++row) {
      float x0 = 0.24f + 0.16f * float(col), x1 = x0 + 0.16f;
      float wave0 = 0.04f * std::sin(float(col) * 1.6f),
            wave1 = 0.04f * std::sin(float(col + 1) * 1.6f);
      float y0 = 0.12f + 0.12f * float(row);
      Color c = (col + row) % 2 == 0 ? Color::Hex(0x23262b) : kWhite;
      s.Poly(
          {{x0, y0 + wave0}, {x1, y0 + wave1}, {x1, y0 + 0.12f + wave1}, {x0, y0 + 0.12f + wave0}},
          c);
    }
  }
}

void DrawClockIcon(Painter& painter, Rect box) {
  Sketch s(painter, box);
  s.Arc({0.5f, 0.54f}, 0.32f, 0.42f, 0, 360, kWhite);
  s.RoundRect({0.42f, 0.04f, 0.16f, 0.09f}, 0.03f, kWhite);
  s.Line({0.5f, 0.54f}, {0.5f, 0.32f}, 0.07f, kWhite);
  s.Line({0.5f, 0.54f}, {0.66f, 0.62f}, 0.07f, kWhite);
}

void DrawArrowIcon(Painter& painter, Rect box, bool left) {
  Sketch s(painter, box);
  auto m = [&](Vec2 p) { return left ? Vec2{1 - p.x, p.y} : p; };
  s.Poly({m({0.12f, 0.38f}), m({0.5f, 0.38f}), m({0.5f, 0.14f}), m({0.9f, 0.5f}), m({0.5f, 0.86f}),
          m({0.5f, 0.62f}), m({0.12f, 0.62f})},
         kWhite);
}

void DrawPauseIcon(Painter& painter, Rect box) {
  Sketch s(painter, box);
  s.RoundRect({0.2f, 0.14f, 0.2f, 0.72f}, 0.06f, kWhite);
  s.RoundRect({0.6f, 0.14f, 0.2f, 0.72f}, 0.06f, kWhite);
}

void DrawPlayIcon(Painter& painter, Rect box) {
  Sketch s(painter, box);
  s.Poly({{0.24f, 0.12f}, {0.88f, 0.5f}, {0.24f, 0.88f}}, kWhite);
}

void DrawRestartIcon(Painter& painter, Rect box) {
  Sketch s(painter, box);
  s.Arc({0.5f, 0.52f}, 0.24f, 0.36f, -40, 250, kWhite);
  // The arrow head at the open end, pointing along the turn.
  s.Poly({{0.66f, 0.06f}, {0.86f, 0.38f}, {0.5f, 0.36f}}, kWhite);
}

void DrawHomeIcon(Painter& painter, Rect box) {
  Sketch s(painter, box);
  s.Poly({{0.5f, 0.1f}, {0.92f, 0.5f}, {0.08f, 0.5f}}, kWhite);
  s.Poly({{0.2f, 0.46f},
          {0.8f, 0.46f},
          {0.8f, 0.9f},
          {0.58f, 0.9f},
          {0.58f, 0.64f},
          {0.42f, 0.64f},
          {0.42f, 0.9f},
          {0.2f, 0.9f}},
         kWhite);
  s.RoundRect({0.66f, 0.16f, 0.1f, 0.2f}, 0.0f, kWhite);
}

void DrawSettingsIcon(Painter& painter, Rect box) {
  Sketch s(painter, box);
  Vec2 c{0.5f, 0.5f};
  for (int i = 0; i < 8; ++i) {
    float a = float(i) * 45 * kDeg2Rad;
    Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
    s.Poly({c + d * 0.3f - n * 0.08f, c + d * 0.45f - n * 0.06f, c + d * 0.45f + n * 0.06f,
            c + d * 0.3f + n * 0.08f},
           kWhite);
  }
  s.Arc(c, 0.14f, 0.33f, 0, 360, kWhite);
}

void DrawCloseIcon(Painter& painter, Rect box) {
  Sketch s(painter, box);
  s.Line({0.22f, 0.22f}, {0.78f, 0.78f}, 0.16f, kWhite);
  s.Line({0.78f, 0.22f}, {0.22f, 0.78f}, 0.16f, kWhite);
}

void DrawCheckIcon(Painter& painter, Rect box) {
  Sketch s(painter, box);
  s.Line({0.16f, 0.52f}, {0.4f, 0.76f}, 0.15f, kWhite);
  s.Line({0.4f, 0.76f}, {0.84f, 0.24f}, 0.15f, kWhite);
}

void DrawSoundIcon(Painter& painter, Rect box, bool on) {
  Sketch s(painter, box);
  s.Poly(
      {{0.1f, 0.36f}, {0.26f, 0.36f}, {0.5f, 0.14f}, {0.5f, 0.86f}, {0.26f, 0.64f}, {0.1f, 0.64f}},
      kWhite);
  if (on) {
    s.Arc({0.5f, 0.5f}, 0.12f, 0.19f, -50, 50, kWhite);
    s.Arc({0.5f, 0.5f}, 0.27f, 0.34f, -50, 50, kWhite);
  } else {
    s.Line({0.62f, 0.36f}, {0.88f, 0.64f}, 0.09f, kWhite);
    s.Line({0.88f, 0.36f}, {0.62f, 0.64f}, 0.09f, kWhite);
  }
}

void DrawVideoIcon(Painter& painter, Rect box) {
  Sketch s(painter, box);
  s.RoundRect({0.06f, 0.26f, 0.6f, 0.48f}, 0.08f, kWhite);
  s.Poly({{0.7f, 0.44f}, {0.94f, 0.28f}, {0.94f, 0.72f}, {0.7f, 0.56f}}, kWhite);
}

void DrawShareIcon(Painter& painter, Rect box) {
  Sketch s(painter, box);
  Vec2 a{0.26f, 0.5f}, b{0.72f, 0.24f}, c{0.72f, 0.76f};
  s.Line(a, b, 0.07f, kWhite);
  s.Line(a, c, 0.07f, kWhite);
  s.Circle(a, 0.13f, kWhite);
  s.Circle(b, 0.13f, kWhite);
  s.Circle(c, 0.13f, kWhite);
}

}  // namespace engine
