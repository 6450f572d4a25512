#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace engine {

class Painter;
struct UiNode;

/// A UI component that draws on its element's rectangle and can catch the pointer.
class Graphic : public Behaviour {
 public:
  /// Tint; its alpha multiplies with the canvas groups'.
  Color color{};
  /// Catches the pointer (the element counts as under it).
  bool raycastTarget = true;
  /// Set by a button on its target graphic: the normal, pressed or disabled tint.
  Color stateTint{};

  /// The colour to draw with: colour, state tint and the node's alpha.
  Color DrawColor(const UiNode& node) const;
  virtual void Draw(Painter& painter, const UiNode& node) const = 0;
};

}  // namespace engine
