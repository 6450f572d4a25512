#include <gtest/gtest.h>

#include <string>

#include "TestFolder.h"
#include "data/SettingsKeys.h"
#include "menu/swipejhaz.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"

using namespace engine;
namespace Keys = SettingsKeys;

namespace {

// A showroom of three cards (the first free, then 300 and 800 coins) on the virtual clock.
class GarageSwipeShowroomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    Settings::Open(folder.Path());
    Canvas::SetScreenSize({1280, 720});
    swipejhaz::aircraftIndex = 0;
    World::BuildScope scope(world);
    GameObject* canvas = CreateCanvas();
    GameObject* holder = CreateUiObject("Showroom", canvas, RectDef::Stretch());
    holder->AddComponent<UiImage>()->color = Color::Hex(0, 0);  // catches the swipes
    showroom = holder->AddComponent<swipejhaz>();
    showroom->buttonPanel = CreateUiObject("Strip", holder);
    showroom->Panel = showroom->buttonPanel;
    for (int i = 0; i < 3; ++i) {
      CreateUiObject("Card " + std::to_string(i), showroom->Panel);
      showroom->CoinsBuyImages.push_back(CreateUiObject("Badge " + std::to_string(i), holder));
      showroom->CarNames.push_back(CreateUiObject("Name " + std::to_string(i), holder));
    }
    showroom->Engine = {0.2f, 0.5f, 0.9f};
    showroom->TopSpeed = {0.3f, 0.6f, 1.0f};
    showroom->Armour = {0.1f, 0.4f, 0.7f};
    showroom->Engine_Bar = CreateUiObject("Engine", holder)->AddComponent<UiImage>();
    showroom->TopSpeed_Bar = CreateUiObject("Top Speed", holder)->AddComponent<UiImage>();
    showroom->Armour_Bar = CreateUiObject("Armour", holder)->AddComponent<UiImage>();
    showroom->timeToLerp = 0.5f;
    showroom->TotalCoins = {"0", "300", "800"};
    showroom->coins_Button = CreateUiObject("Buy", holder);
    price = CreateUiObject("Price", showroom->coins_Button)->AddComponent<Text>();
    showroom->StartLevel_button = CreateUiObject("Start", holder);
    showroom->NewCarsUnlocked = CreateUiObject("Unlocked", holder);
    showroom->NewCarsUnlocked->SetActive(false);
  }
  void TearDown() override {
    Settings::Close();
    Log::SetQuiet(false);
  }
  void RunFor(double seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5); ++i) world.Frame();
  }

  TestFolder folder;
  World world;
  swipejhaz* showroom = nullptr;
  Text* price = nullptr;
};

TEST_F(GarageSwipeShowroomTest, ASwipeMovesOneCardAndIsLockedWhileItPlays) {
  world.Frame();
  EXPECT_EQ(showroom->Iterations, 3);
  showroom->SwipeEnded("Right");  // nothing before the first card
  RunFor(0.6);
  EXPECT_EQ(showroom->currentIndex, 0);

  showroom->SwipeEnded("Left");
  EXPECT_FALSE(showroom->canMove);
  showroom->SwipeEnded("Left");  // ignored while the strip moves
  RunFor(0.6);
  EXPECT_TRUE(showroom->canMove);
  EXPECT_EQ(showroom->currentIndex, 1);
  EXPECT_EQ(swipejhaz::aircraftIndex, 1);
  EXPECT_FLOAT_EQ(showroom->buttonPanel->transform().localPosition().x, -1000);
  EXPECT_TRUE(showroom->CarNames[1]->activeSelf());
  EXPECT_FALSE(showroom->CarNames[0]->activeSelf());
  EXPECT_TRUE(showroom->coins_Button->activeSelf());
  EXPECT_EQ(price->text, "300");
  EXPECT_FALSE(showroom->StartLevel_button->activeSelf());
  EXPECT_TRUE(showroom->CoinsBuyImages[1]->activeSelf());
  RunFor(0.6);
  EXPECT_NEAR(showroom->Engine_Bar->fillAmount, 0.5f, 1e-4f) << "glided from card 0's values";
  EXPECT_NEAR(showroom->Armour_Bar->fillAmount, 0.4f, 1e-4f);

  showroom->SwipeEnded("Left");
  RunFor(0.6);
  showroom->SwipeEnded("Left");  // nothing after the last card
  RunFor(0.6);
  EXPECT_EQ(showroom->currentIndex, 2);
  showroom->SwipeEnded("Right");
  RunFor(0.6);
  EXPECT_EQ(showroom->currentIndex, 1);
  EXPECT_FLOAT_EQ(showroom->buttonPanel->transform().localPosition().x, -1000);
}

TEST_F(GarageSwipeShowroomTest, AFingerSwipedSidewaysMovesTheStrip) {
  EventSystem events(world);
  world.Frame();
  const auto swipe = [&](Vec2 from, Vec2 to) {
    events.PointerDown(1, from);
    events.PointerMove(1, (from + to) * 0.5f);
    events.PointerMove(1, to);
    events.PointerUp(1, to);
    RunFor(0.6);
  };
  swipe({900, 360}, {500, 380});  // to the left: the next card
  EXPECT_EQ(showroom->currentIndex, 1);
  swipe({500, 200}, {520, 600});  // up and down: no swipe
  EXPECT_EQ(showroom->currentIndex, 1);
  swipe({400, 360}, {800, 340});  // to the right: the previous card
  EXPECT_EQ(showroom->currentIndex, 0);
}

TEST_F(GarageSwipeShowroomTest, BuyingTakesTheShowroomCoinsAndTheCarTogether) {
  world.Frame();
  showroom->MoveLeft();
  RunFor(0.6);
  Settings::Set(Keys::GetCoins, 299);
  showroom->BuyCars();
  EXPECT_EQ(Settings::Get(Keys::GetCoins), 299);
  EXPECT_FALSE(Settings::HasKey(Keys::Cars(1)));
  EXPECT_TRUE(showroom->coins_Button->activeSelf());

  Settings::Set(Keys::GetCoins, 300);
  showroom->BuyCars();
  EXPECT_EQ(Settings::Get(Keys::GetCoins), 0);
  EXPECT_EQ(Settings::GetInt(Keys::Cars(1), Keys::CarsDefault), 1);
  EXPECT_FALSE(showroom->coins_Button->activeSelf());
  EXPECT_TRUE(showroom->StartLevel_button->activeSelf());
  EXPECT_TRUE(showroom->NewCarsUnlocked->activeSelf());
  for (GameObject* badge : showroom->CoinsBuyImages) EXPECT_FALSE(badge->activeSelf());
  RunFor(1.1);
  EXPECT_FALSE(showroom->NewCarsUnlocked->activeSelf()) << "the banner shows for a second";
  RunFor(2);
  EXPECT_EQ(Settings::GetInt(Keys::locked.name, -1), 0);
}

TEST_F(GarageSwipeShowroomTest, APriceThatIsNotANumberSellsNothing) {
  showroom->TotalCoins[0] = "12abc";
  Settings::Set(Keys::GetCoins, 1000);
  showroom->BuyCars();
  EXPECT_EQ(Settings::Get(Keys::GetCoins), 1000);
  EXPECT_FALSE(Settings::HasKey(Keys::Cars(0)));
}

TEST_F(GarageSwipeShowroomTest, UnlockingThreeCardsStoresTheFirstFour) {
  world.Frame();
  showroom->Unlock3Cars();
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(Settings::GetInt(Keys::Cars(i), 0), 1) << i;
  showroom->MoveLeft();
  RunFor(0.6);
  EXPECT_FALSE(showroom->coins_Button->activeSelf()) << "card 1 is owned now";
  EXPECT_TRUE(showroom->StartLevel_button->activeSelf());
  EXPECT_FALSE(showroom->CoinsBuyImages[1]->activeSelf());
}

}  // namespace
