#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/Painter.h"

namespace engine {

class Pictures;

/// What a rider's portrait shows.
struct RiderLook {
  Color skin = Color::Hex(0xf1c27d);
  Color hair = Color::Hex(0x4a2c1a);
  Color helmet = Color::Hex(0xe8412c);
  /// The helmet's stripe and the shirt's collar.
  Color accent = Color::Hex(0xffffff);
  Color shirt = Color::Hex(0x2f6fd0);
  Color background = Color::Hex(0xbfe3f5);
};

/// A rider's head and shoulders in a helmet, front-on, filling `box`.
void DrawRiderPortrait(Painter& painter, Rect box, const RiderLook& look);

/// Makes a portrait picture `size` pixels square and registers it under `name`.
const Texture* AddRiderPortrait(Pictures& pictures, std::string name, const RiderLook& look,
                                int size = 160);

}  // namespace engine
