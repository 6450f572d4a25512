#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Painter.h"

namespace engine {

/// Marks a UI element banners keep clear of while it is active (a panel's numbers and
/// buttons): a banner whose slot would cover it is drawn smaller in its corner, or not at all.
class BannerKeepOut final : public Behaviour {
 public:
  BannerKeepOut();
  ~BannerKeepOut() override;

  /// Where the active ones are on screen now, pixels.
  static std::vector<Rect> ScreenRects();
};

}  // namespace engine
