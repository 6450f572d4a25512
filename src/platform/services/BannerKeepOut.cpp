#include "platform/services/BannerKeepOut.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/UiLayout.h"

namespace engine {
namespace {

std::vector<const BannerKeepOut*>& All() {
  static std::vector<const BannerKeepOut*> all;
  return all;
}

}  // namespace

BannerKeepOut::BannerKeepOut() {
  All().push_back(this);
}

BannerKeepOut::~BannerKeepOut() {
  std::erase(All(), this);
}

std::vector<Rect> BannerKeepOut::ScreenRects() {
  std::vector<Rect> rects;
  for (const BannerKeepOut* keepOut : All()) {
    if (!keepOut->isActiveAndEnabled()) continue;
    if (auto placed = Locate(*keepOut->gameObject())) rects.push_back(placed->ScreenBounds());
  }
  return rects;
}

}  // namespace engine
