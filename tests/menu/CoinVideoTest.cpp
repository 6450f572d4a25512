#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "MenuAdsFixture.h"
#include "data/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "rewards/RewardedAdsManager.h"

using namespace engine;
namespace Keys = SettingsKeys;

namespace {

// The coin video's button and the store's free-coins card, with the game's ads.
class CoinVideoTest : public MenuAdsFixture {
 protected:
  bool Available() { return Menu().Btn_AllCoin2X->interactable; }
  bool CountdownShown() { return Shown("_txtTimeRemainAllCoin2x"); }
  std::string Countdown() { return Menu()._txtTimeRemainAllCoin2x->text; }
  int Coins() const { return catalogue.userstats.User_Coins(); }
  void OpenStore(AdFillMode fill);
};

struct StoredCase {
  const char* name;
  std::optional<const char*> stored;  // "DoubleAllCoinsTime"; none: never collected
  bool available;
  const char* countdown;    // while not available
  const char* storedAfter;  // what the menu leaves stored; null: as it was
};

TEST_F(CoinVideoTest, TheVideoIsBackADayAfterTheLastCollectionAndNeverLater) {
  const StoredCase cases[] = {
      {"fresh install", std::nullopt, true, "", nullptr},
      {"collected a day ago to the second", "2027-01-02 10:00:00", true, "", nullptr},
      {"collected a second short of a day ago", "2027-01-02 10:00:01", false, "00:00:01", nullptr},
      {"collected an hour ago", "2027-01-03 09:00:00", false, "23:00:00", nullptr},
      {"collected just now", "2027-01-03 10:00:00", false, "24:00:00", nullptr},
      // The clock was moved back (or the value edited): the day counts from now, so the video
      // comes back a day from now, not in four.
      {"collected three days from now", "2027-01-06 10:00:00", false, "24:00:00",
       "2027-01-03 10:00:00"},
      {"unreadable time", "yesterday", true, "", nullptr},
      {"no such date", "2027-02-30 10:00:00", true, "", nullptr},
  };
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stored) {
      Settings::Set(Keys::DoubleAllCoinsTime, *c.stored);
    } else {
      Settings::DeleteKey(Keys::DoubleAllCoinsTime.name);
    }
    EnterMenu(AdFillMode::None);
    EXPECT_EQ(Available(), c.available);
    EXPECT_EQ(Menu().btn_internalImage->interactable, c.available);
    const auto* card = Menu().Btn_AllCoin2X->gameObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->alpha, c.available ? 1 : MainMenuController::kCoolingDownAlpha);
    EXPECT_EQ(CountdownShown(), !c.available);
    if (!c.available) {
      EXPECT_EQ(Countdown(), c.countdown);
    }
    EXPECT_EQ(Settings::HasKey(Keys::DoubleAllCoinsTime.name), c.stored.has_value());
    if (c.stored) {
      EXPECT_EQ(Settings::Get(Keys::DoubleAllCoinsTime), c.storedAfter ? c.storedAfter : *c.stored);
    }
  }
}

TEST_F(CoinVideoTest, CollectingPays2000AndTheVideoComesBackADayLaterWithoutLeavingTheMenu) {
  EnterMenu();
  Settle();
  ASSERT_TRUE(Available());
  const LocalTime pressed = LocalClock::Now();
  Tap("Btn_AllCoin2X");
  ASSERT_TRUE(AdOverlay::IsShowing());
  EXPECT_EQ(Events("MainMenuEvents", "AllCoins2xClicked", "AdShown"), 1);
  Pass(5 + 2.0 / 60);
  ASSERT_FALSE(AdOverlay::IsShowing());
  EXPECT_EQ(Coins(), 2000);
  EXPECT_TRUE(Shown("allCoins2xCongrats"));
  const std::string collected = Settings::Get(Keys::DoubleAllCoinsTime);
  EXPECT_EQ(collected, LocalClock::Format(pressed + std::chrono::seconds(5)));
  EXPECT_FALSE(Available());
  EXPECT_TRUE(CountdownShown());
  EXPECT_EQ(Countdown(), "24:00:00");
  Pass(1 + 1.0 / 60);
  EXPECT_EQ(Countdown(), "23:59:59");

  // A second collection the same day: the button is off, and the press itself is refused.
  Tap("allCoins2xCongrats OK");
  Menu().ShowRewardedVideo_AllCoins2x();
  EXPECT_FALSE(AdOverlay::IsShowing());
  EXPECT_EQ(RewardedAdsManager::reward->rewardedVideoType,
            RewardedAdsManager::RewardedVideoType::None);

  // Two seconds before the day is over, then past it, the menu open all along.
  LocalClock::SetOverride(At(collected.c_str()) + std::chrono::seconds(86400 - 2));
  Pass(1 + 1.0 / 60);
  EXPECT_FALSE(Available());
  EXPECT_TRUE(Countdown() == "00:00:02" || Countdown() == "00:00:01") << Countdown();
  Pass(2 + 1.0 / 60);
  EXPECT_TRUE(Available());
  EXPECT_FALSE(CountdownShown());
  EXPECT_FALSE(Menu().IsRunning(Menu().TimerCR2X)) << "the countdown stops with the day";

  Tap("Btn_AllCoin2X");
  Pass(5 + 2.0 / 60);
  EXPECT_EQ(Coins(), 4000);
  EXPECT_EQ(Countdown(), "24:00:00");
}

TEST_F(CoinVideoTest, WithoutAVideoThePressSaysSoAndPaysNothingLater) {
  EnterMenu(AdFillMode::None);
  Settle();
  Tap("Btn_AllCoin2X");
  EXPECT_FALSE(AdOverlay::IsShowing());
  EXPECT_TRUE(Shown("rewardedVideoNotAvailablePanel"));
  EXPECT_EQ(Events("MainMenuEvents", "AllCoins2xClicked", "AdFailed"), 1);
  EXPECT_EQ(RewardedAdsManager::reward->rewardedVideoType,
            RewardedAdsManager::RewardedVideoType::None);
  Menu().RewardedVideoComplete();  // a button wired to the forwarder
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(Available()) << "nothing was collected";
}

TEST_F(CoinVideoTest, ClosingTheVideoEarlyPaysNothingAndKeepsTheVideoAvailable) {
  EnterMenu(AdFillMode::Fill, /*autoWatch=*/false);
  Settle();
  AdOverlay::Close();  // the app-open ad
  Pass(1.0 / 60);
  Tap("Btn_AllCoin2X");
  ASSERT_TRUE(AdOverlay::IsShowing());
  Pass(3);
  AdOverlay::Close();
  Pass(2.0 / 60);
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(Available());
  EXPECT_FALSE(Settings::HasKey(Keys::DoubleAllCoinsTime.name));
}

// The vehicle screen with its store strip: two packs, the first paying 1000 coins and
// 3 gems, 4.5 with the free video's share.
void CoinVideoTest::OpenStore(AdFillMode fill) {
  InAppPack pack;
  pack.InappTilte = "Coin Bag";
  pack.Coins = 1000;
  pack.Gems = 3;
  pack.gemsAmountMultiplyer = 1.5f;
  pack.Price_Diamonds = 10;
  catalogue.storeItems = {pack, pack};
  EnterMenu(fill);
  Settle();
  Tap("Play Button");
  Pass(1);
  Tap(kCharacterNext);  // with an interstitial
  Pass(3);
  ASSERT_TRUE(Shown("VSPanel"));
  ASSERT_FALSE(AdOverlay::IsShowing());
}

TEST_F(CoinVideoTest, TheStoresFreeCoinsVideoPaysTheFirstPackWithItsGemShareRoundedUp) {
  OpenStore(AdFillMode::Fill);
  Tap("Watch");
  ASSERT_TRUE(AdOverlay::IsShowing());
  Pass(5 + 2.0 / 60);
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(catalogue.userstats.User_Gems(), 5);
  EXPECT_TRUE(Shown("purchaseSuccessfulCongrats"));
  EXPECT_EQ(Events("PurchaseEvents", "PurchaseSuccessful", "StoreItem1"), 1);
}

TEST_F(CoinVideoTest, WithoutAVideoTheFreeCoinsCardSaysSo) {
  OpenStore(AdFillMode::None);
  Tap("Watch");
  EXPECT_FALSE(AdOverlay::IsShowing());
  EXPECT_TRUE(Shown("rewardedVideoNotAvailablePanel"));
  Pass(6);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(catalogue.userstats.User_Gems(), 0);
}

}  // namespace
