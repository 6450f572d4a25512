#include "rewards/NativeBanner.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/Analytics.h"

void NativeBanner::Awake() {
  DefineOperation("OpenLink", [this] { OpenLink(); });
  DefineOperation("Showbanner", [this] { Showbanner(); });
  DefineOperation("HideBsanner", [this] { HideBsanner(); });
}

void NativeBanner::OnEnable() {
  if (SelectionRamdon) {
    SelctBanner_Random();
  } else {
    defaultBanner();
  }
}

void NativeBanner::SelctBanner_Random() {
  if (myBanner.empty()) return;
  openlink = engine::Random::Range(0, int(myBanner.size()));
  _img = myBanner[size_t(openlink)].banner;
}

void NativeBanner::defaultBanner() {
  if (openlink >= 0 && size_t(openlink) < myBanner.size()) _img = myBanner[size_t(openlink)].banner;
}

void NativeBanner::OpenLink() {
  if (openlink < 0 || size_t(openlink) >= myBanner.size()) return;
  const std::string& store =
      SelectPlatform == Platform::IOS ? iosStoreAddress : androidStoreAddress;
  const std::string address = store + myBanner[size_t(openlink)].bannerLink;
  if (openAddress) {
    openAddress(address);
  } else {
    engine::Log::Line("Store page: " + address);
  }
  engine::Analytics::LogEvent("MainMenuEvents", "ButtonClicked",
                              _adType == Adtype::Icon ? "IconAd" : "BannerAd");
}

void NativeBanner::Showbanner() {
  if (engine::GameObject* button = bannerAdButon.Get()) button->SetActive(true);
}

void NativeBanner::HideBsanner() {
  if (engine::GameObject* button = bannerAdButon.Get()) button->SetActive(false);
}

void NativeBanner::SettingRefrence() {
  bannerAdButon = gameObject();
}
