#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/Painter.h"
#include "platform/services/Analytics.h"
#include "rewards/NativeBanner.h"

namespace {

using Adtype = NativeBanner::Adtype;
using Platform = NativeBanner::Platform;

TEST(NativeBannerTest, OpensTheShownAppsStorePageAndLogsTheClick) {
  struct Case {
    bool random;
    Adtype type;
    Platform platform;
    const char* store;
    const char* clicked;
  };
  const Case cases[] = {
      {false, Adtype::Banner, Platform::IOS, "https://apps.apple.com/app/", "BannerAd"},
      {true, Adtype::Icon, Platform::Android,
       "https://play.google.com/store/apps/details?id=", "IconAd"},
  };
  const engine::Texture pictures[3] = {{nullptr, 1, 1}, {nullptr, 1, 1}, {nullptr, 1, 1}};
  for (const Case& c : cases) {
    engine::World world;
    engine::Analytics::ClearRecorded();
    engine::Random::InitState(7);
    std::vector<std::string> opened;
    NativeBanner* banner = nullptr;
    {
      engine::World::BuildScope scope(world);
      banner = world.CreateObject("NativeBanner")->AddComponent<NativeBanner>();
      banner->myBanner = {{"Hill Run", &pictures[0], "hillrun"},
                          {"Dune Jump", &pictures[1], "dunejump"},
                          {"Cliff Dive", &pictures[2], "cliffdive"}};
      banner->openlink = 1;
      banner->SelectionRamdon = c.random;
      banner->_adType = c.type;
      banner->SelectPlatform = c.platform;
      banner->openAddress = [&](const std::string& address) { opened.push_back(address); };
      banner->SettingRefrence();
    }
    ASSERT_GE(banner->openlink, 0);
    ASSERT_LT(banner->openlink, 3);
    if (!c.random) {
      EXPECT_EQ(banner->openlink, 1);
    }
    EXPECT_EQ(banner->_img, &pictures[banner->openlink]);

    banner->gameObject()->SendMessage("OpenLink");
    EXPECT_EQ(opened,
              std::vector<std::string>{c.store + banner->myBanner[banner->openlink].bannerLink});
    ASSERT_EQ(engine::Analytics::Recorded().size(), 1u);
    EXPECT_EQ(engine::Analytics::Recorded()[0].event, "MainMenuEvents");
    EXPECT_EQ(engine::Analytics::Recorded()[0].parameter, "ButtonClicked");
    EXPECT_EQ(engine::Analytics::Recorded()[0].value, c.clicked);

    banner->HideBsanner();
    EXPECT_FALSE(banner->gameObject()->activeSelf());
  }
}

}  // namespace
