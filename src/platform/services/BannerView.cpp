#include "platform/services/BannerView.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// Every banner alive, oldest first.
std::vector<const BannerView*>& Banners() {
  static std::vector<const BannerView*> banners;
  return banners;
}

// A landscape phone is about 360 points tall.
constexpr float kScreenPoints = 360;

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : NetworkBAd(std::move(adUnitId), std::nullopt), size_(size), position_(position) {
  Banners().push_back(this);
}

BannerView::~BannerView() {
  std::erase(Banners(), this);
}

void BannerView::Show() {
  hidden_ = false;
}

void BannerView::Hide() {
  hidden_ = true;
}

bool BannerView::IsVisible() const {
  return IsLoaded() && !hidden_;
}

Rect BannerView::RectOn(Vec2 screenSize) const {
  const float scale = screenSize.y / kScreenPoints;
  const Vec2 extent = size_ == AdSize::Banner ? Vec2{320, 50} : Vec2{300, 250};
  const float w = extent.x * scale, h = extent.y * scale;
  const float x = position_ == AdPosition::Top ? (screenSize.x - w) / 2 : screenSize.x - w;
  return {x, 0, w, h};
}

std::optional<Rect> BannerView::PlaceOn(Vec2 screenSize, std::span<const Rect> keepOut) const {
  const Rect slot = RectOn(screenSize);
  // From the full size down to two fifths, in twentieths: smaller, it could not be read.
  for (int step = 20; step >= 8; --step) {
    const float scale = float(step) / 20;
    const float w = slot.w * scale, h = slot.h * scale;
    const float x = position_ == AdPosition::Top ? slot.x + (slot.w - w) / 2 : slot.x + slot.w - w;
    const Rect placed{x, slot.y, w, h};
    if (std::ranges::none_of(keepOut, [&](const Rect& r) { return Overlap(placed, r); })) {
      return placed;
    }
  }
  return std::nullopt;
}

std::vector<const BannerView*> BannerView::Visible() {
  std::vector<const BannerView*> visible;
  std::ranges::copy_if(Banners(), std::back_inserter(visible),
                       [](const BannerView* b) { return b->IsVisible(); });
  return visible;
}

}  // namespace engine
