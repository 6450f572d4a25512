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

}  // namespace

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : NetworkBAd(std::move(adUnitId)), size_(size), position_(position) {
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

std::vector<const BannerView*> BannerView::Visible() {
  std::vector<const BannerView*> visible;
  std::ranges::copy_if(Banners(), std::back_inserter(visible),
                       [](const BannerView* b) { return b->IsVisible(); });
  return visible;
}

}  // namespace engine
