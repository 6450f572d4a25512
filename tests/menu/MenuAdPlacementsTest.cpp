#include <gtest/gtest.h>

#include <vector>

#include "MenuAdsFixture.h"
#include "platform/services/BannerView.h"

using namespace engine;

namespace {

class MenuAdPlacementsTest : public MenuAdsFixture {
 protected:
  // The banners drawn now, by size.
  static std::vector<AdSize> Banners() {
    std::vector<AdSize> sizes;
    for (const BannerView* banner : BannerView::Visible()) sizes.push_back(banner->size());
    return sizes;
  }
  // The full-screen ad covering the menu, if it is an interstitial.
  static bool InterstitialShown() {
    return AdOverlay::IsShowing() && AdOverlay::Showing()->format == AdFormat::Interstitial;
  }
};

// A player's way from the main screen to a race: each ad shows at the step that places it.
TEST_F(MenuAdPlacementsTest, EachAdShowsWhereTheMenuPlacesIt) {
  const std::vector<AdSize> none, strip{AdSize::Banner}, big{AdSize::MediumRectangle};
  EnterMenu();
  Settle();
  EXPECT_EQ(Banners(), none);

  Tap("Play Button");
  Pass(0.6);
  EXPECT_EQ(Banners(), none) << "the strip loads as character selection opens";
  Pass(1);
  EXPECT_EQ(Banners(), strip);

  Menu().BackToMM();
  Pass(1.6);
  EXPECT_TRUE(Shown("MMPanel"));
  EXPECT_EQ(Banners(), strip) << "the old strip goes and a new one comes";

  Tap("Play Button");
  Pass(1.6);
  Tap(kCharacterNext);  // equipping a rider
  EXPECT_TRUE(InterstitialShown());
  Pass(2.2);
  EXPECT_FALSE(AdOverlay::IsShowing());
  Pass(1);
  ASSERT_TRUE(Shown("VSPanel"));
  EXPECT_EQ(Banners(), strip) << "the strip stays on the garage's screens";

  Tap(kVehicleNext);  // equipping a vehicle shows none
  EXPECT_FALSE(AdOverlay::IsShowing());
  Pass(1);
  ASSERT_TRUE(Shown("ModesPanel"));
  Menu().SelectModeButton(0);
  EXPECT_TRUE(InterstitialShown());
  Pass(2.2);
  Pass(0.5);
  ASSERT_TRUE(Shown("LSPanel"));

  Menu().StartMission_FromLevelSelection(1);
  EXPECT_EQ(Banners(), none) << "loading a race hides the strip";
  Pass(1.1);
  EXPECT_EQ(Banners(), big) << "and shows the big banner behind the loading panel";
  EXPECT_TRUE(Shown("Loading"));
}

}  // namespace
