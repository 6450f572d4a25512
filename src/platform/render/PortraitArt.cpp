/*
 * Paints a portrait from flat shapes placed in fractions of the box, with y growing downward.
 * Later shapes cover earlier ones, so the order of the calls is the layering, and shading is done
 * by laying a scaled copy of a colour over part of a shape. AddRiderPortrait runs the same drawing
 * into a square picture and registers it.
 */
#include "platform/render/PortraitArt.h"

#include "platform/render/Pictures.h"
#include "platform/render/Sketch.h"

namespace engine {

void DrawRiderPortrait(Painter& painter, Rect box, const RiderLook& look) {
  Sketch s(painter, box);
  s.Circle({0.5f, 0.5f}, 0.49f, look.background);
  // The smaller disc leaves the outer 0.06 of the first one showing as a rim, about 9.6 pixels in
  // a 160-pixel box.
  s.Circle({0.5f, 0.5f}, 0.43f, look.background.Scaled(1.08f));
  // Shoulders, then the neck above them.
  s.Poly(
      {{0.12f, 0.98f}, {0.2f, 0.8f}, {0.36f, 0.73f}, {0.64f, 0.73f}, {0.8f, 0.8f}, {0.88f, 0.98f}},
      look.shirt);
  s.Poly({{0.2f, 0.8f}, {0.36f, 0.73f}, {0.4f, 0.98f}, {0.12f, 0.98f}}, look.shirt.Scaled(0.85f));
  s.Poly({{0.42f, 0.6f}, {0.58f, 0.6f}, {0.6f, 0.76f}, {0.5f, 0.82f}, {0.4f, 0.76f}},
         look.skin.Scaled(0.85f));
  s.Poly(
      {{0.38f, 0.74f}, {0.5f, 0.86f}, {0.62f, 0.74f}, {0.58f, 0.72f}, {0.5f, 0.8f}, {0.42f, 0.72f}},
      look.accent);
  // Helmet shell, chin guard, and the face in its opening.
  s.Circle({0.5f, 0.42f}, 0.27f, look.helmet);
  s.Poly({{0.23f, 0.42f},
          {0.77f, 0.42f},
          {0.72f, 0.62f},
          {0.6f, 0.69f},
          {0.4f, 0.69f},
          {0.28f, 0.62f}},
         look.helmet);
  // Shades the half of the shell right of the centre line x = 0.5; the face gets the same
  // treatment below with a milder factor.
  s.Poly({{0.5f, 0.15f}, {0.77f, 0.42f}, {0.72f, 0.62f}, {0.6f, 0.69f}, {0.5f, 0.69f}},
         look.helmet.Scaled(0.86f));
  s.Ellipse({0.5f, 0.47f}, {0.16f, 0.15f}, look.skin);
  s.Poly({{0.5f, 0.36f}, {0.66f, 0.44f}, {0.64f, 0.56f}, {0.5f, 0.62f}}, look.skin.Scaled(0.93f));
  // Hair under the helmet's brow.
  s.Poly({{0.33f, 0.4f},
          {0.67f, 0.4f},
          {0.66f, 0.45f},
          {0.6f, 0.42f},
          {0.55f, 0.46f},
          {0.5f, 0.42f},
          {0.44f, 0.46f},
          {0.39f, 0.42f},
          {0.34f, 0.45f}},
         look.hair);
  // Eyes and a grin.
  Color eye = Color::Hex(0x1e1f26);
  s.Circle({0.44f, 0.5f}, 0.024f, eye);
  s.Circle({0.56f, 0.5f}, 0.024f, eye);
  // Each glint sits 0.007 right of and above its eye's centre, so both eyes seem lit from the same
  // side.
  s.Circle({0.447f, 0.493f}, 0.008f, {1, 1, 1, 1});
  s.Circle({0.567f, 0.493f}, 0.008f, {1, 1, 1, 1});
  s.Poly({{0.44f, 0.565f}, {0.56f, 0.565f}, {0.5f, 0.6f}}, look.skin.Scaled(0.6f));
  // Goggles pushed up on the brow, the stripe and a shine on the shell.
  s.Poly({{0.5f, 0.15f}, {0.53f, 0.152f}, {0.53f, 0.31f}, {0.47f, 0.31f}, {0.47f, 0.152f}},
         look.accent);
  s.RoundRect({0.3f, 0.3f, 0.4f, 0.085f}, 0.035f, Color::Hex(0x2a2d34));
  s.RoundRect({0.33f, 0.312f, 0.15f, 0.06f}, 0.025f, Color::Hex(0x7fd3f0));
  s.RoundRect({0.52f, 0.312f, 0.15f, 0.06f}, 0.025f, Color::Hex(0x7fd3f0));
  // The shines are partly transparent and come last, so the lens and shell colours show through
  // them.
  s.Poly({{0.34f, 0.318f}, {0.4f, 0.318f}, {0.37f, 0.365f}, {0.345f, 0.365f}}, {1, 1, 1, 0.55f});
  s.Ellipse({0.38f, 0.22f}, {0.07f, 0.035f}, {1, 1, 1, 0.35f});
}

const Texture* AddRiderPortrait(Pictures& pictures, std::string name, const RiderLook& look,
                                int size) {
  // Capturing look by reference is fine because Make calls the function before it returns and does
  // not keep it.
  return pictures.Make(std::move(name), size, size, [&](Painter& p) {
    DrawRiderPortrait(p, {0, 0, float(size), float(size)}, look);
  });
}

}  // namespace engine
