#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Painter.h"
#include "platform/services/AdNetworkB.h"

namespace engine {

/// Banner sizes, in density-independent points: a standard strip of 320 x 50 or a medium
/// rectangle of 300 x 250.
enum class AdSize { Banner, MediumRectangle };
/// Where a banner sits on the screen.
enum class AdPosition { Top, TopRight };

/// A network-B banner in a slot of the screen: drawn once loaded unless hidden.
class BannerView final : public NetworkBAd {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();

  /// Draws the banner once loaded.
  void Show();
  /// Stops drawing it until `Show`.
  void Hide();
  /// Whether it is drawn: loaded and not hidden.
  bool IsVisible() const;
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  /// Its slot on a screen of `screenSize` (pixels).
  Rect RectOn(Vec2 screenSize) const;
  /// Where it is drawn clear of `keepOut` (screen rectangles): its slot, or the slot shrunk
  /// towards its corner (the top edge's middle for a strip) until it covers none of them;
  /// nothing when less than two fifths of it would fit.
  std::optional<Rect> PlaceOn(Vec2 screenSize, std::span<const Rect> keepOut) const;

  /// The banners being drawn, oldest first.
  static std::vector<const BannerView*> Visible();

 private:
  AdSize size_;
  AdPosition position_;
  bool hidden_ = false;
};

}  // namespace engine
