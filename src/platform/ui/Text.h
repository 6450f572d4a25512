#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

/// Where text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// A line or a few lines ("\n") of text in the game's font, placed in the element's rectangle.
class Text final : public Graphic {
 public:
  std::string text;
  /// Letter height, canvas units.
  float fontSize = 32;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  /// Smaller letters, down to half size, where the widest line would run past the rectangle's
  /// sides (a text made from data, such as a pack's contents).
  bool shrinkToFit = false;

  Text() { raycastTarget = false; }  // labels let presses through to their button
  void Draw(Painter& painter, const UiNode& node) const override;
};

}  // namespace engine
