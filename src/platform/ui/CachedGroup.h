#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Painter.h"

namespace engine {

/// Draws its element and everything below it from one picture while none of it changes: a
/// button's disc, shadow, icon and label cost one textured rectangle a frame instead of their
/// layers of shapes. A change is drawn as it is, and the picture is redrawn once it holds still.
/// Pictures inside must keep their pixels, and nothing inside may clip.
class CachedGroup final : public Behaviour {
 public:
  Painter::Cache cache;
};

}  // namespace engine
