#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace engine {
class Texture;
}

/// The cross-promotion banner: a picture of another app that opens its store page.
class NativeBanner final : public engine::Behaviour {
 public:
  enum class Adtype { Banner = 0, Icon = 1 };
  enum class Platform { IOS = 0, Android = 1 };
  /// One promoted app.
  struct bannerTypes {
    std::string Name;
    const engine::Texture* banner = nullptr;  ///< its picture
    std::string bannerLink;                   ///< its identifier in the store
  };

  engine::Handle<engine::GameObject> bannerAdButon;  ///< the banner's button object
  const engine::Texture* _img = nullptr;             ///< the picture the banner shows
  Adtype _adType = Adtype::Banner;
  Platform SelectPlatform = Platform::Android;
  std::vector<bannerTypes> myBanner;
  int openlink = 0;  ///< the entry shown
  bool SelectionRamdon = false;
  /// Store page addresses, each followed by the app's identifier.
  std::string iosStoreAddress = "https://apps.apple.com/app/";
  std::string androidStoreAddress = "https://play.google.com/store/apps/details?id=";
  /// Opens a web address (the device's browser); unset, the address is only logged.
  std::function<void(const std::string& address)> openAddress;

  /// Names the button operations "OpenLink", "Showbanner" and "HideBsanner".
  void Awake() override;
  /// Shows a random entry with SelectionRamdon, else entry `openlink`.
  void OnEnable() override;

  void SelctBanner_Random();
  void defaultBanner();
  /// Opens the shown entry's store page and logs the click.
  void OpenLink();
  void Showbanner();
  void HideBsanner();
  /// Makes this object the banner's button.
  void SettingRefrence();
};
