#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "CaseNames.h"
#include "GarageFixture.h"
#include "data/CatalogueFile.h"
#include "data/SettingsKeys.h"
#include "platform/render/Display.h"
#include "platform/render/GeneratedArt.h"
#include "platform/render/Image.h"
#include "platform/render/Pictures.h"
#include "platform/render/RenderPass.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRender.h"

using namespace engine;
namespace Keys = SettingsKeys;

namespace {

using GarageScreensTest = GarageFixture;

// --- Buying a vehicle through its buttons ---

struct VehicleBuyRow {
  const char* name;
  const char* buyButton;
  int coins, gems;
  const char* question;
  const char* cantBuyPanel;  // null when the purchase goes through
  int coinsAfter, gemsAfter;
};

class GarageVehicleBuy : public GarageFixture,
                         public ::testing::WithParamInterface<VehicleBuyRow> {};

TEST_P(GarageVehicleBuy, ShowsTheCantBuyPanelOrUnlocksWithoutEquipping) {
  const VehicleBuyRow& row = GetParam();
  EnterMenu();
  catalogue.userstats.SetUser_Coins(row.coins);
  catalogue.userstats.SetUser_Gems(row.gems);
  Menu().LoadStatusBarData();  // the balances before the purchase
  OpenVehicles();
  Browse("Next Vehicle", 1);
  ASSERT_EQ(Menu().currentItemId, 2);
  ASSERT_TRUE(Shown("Vehicle Lock"));

  Tap(row.buyButton);
  ASSERT_TRUE(Shown("buyConfirmationVehicle"));
  EXPECT_EQ(TextOf(Menu().buyConfirmationVehicle), row.question);
  const int writes = SaveWrites();
  Tap("buyConfirmationVehicle Yes");
  Frames(1);
  EXPECT_FALSE(Shown("buyConfirmationVehicle"));

  const bool bought = row.cantBuyPanel == nullptr;
  EXPECT_EQ(catalogue.userstats.User_Coins(), row.coinsAfter);
  EXPECT_EQ(catalogue.userstats.User_Gems(), row.gemsAfter);
  EXPECT_EQ(CoinsShown(), std::to_string(row.coinsAfter));
  EXPECT_EQ(GemsShown(), std::to_string(row.gemsAfter));
  EXPECT_EQ(catalogue.vehicles[1].Unlocked(), bought);
  EXPECT_FALSE(catalogue.vehicles[1].Equipped());
  EXPECT_EQ(catalogue.userstats.User_Current_Vehicle(), 0);
  EXPECT_EQ(SaveWrites(), writes + (bought ? 1 : 0)) << "balance and unlock in one write";
  if (bought) {
    const std::string save = SaveText();
    EXPECT_NE(save.find("<Vehicle id=\"2\" unlocked=\"True\" equipped=\"False\""),
              std::string::npos);
    EXPECT_FALSE(Shown("Vehicle Lock"));
    EXPECT_FALSE(Shown("Vehicle Buy Info"));
    EXPECT_TRUE(Shown("Equip Vehicle")) << "bought, not equipped";
    EXPECT_FALSE(Shown("Vehicle Selected"));
  } else {
    EXPECT_TRUE(Shown(row.cantBuyPanel));
    EXPECT_TRUE(Shown("Vehicle Lock"));
    Tap(std::string(row.cantBuyPanel) + " OK");
    EXPECT_FALSE(Shown(row.cantBuyPanel));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GarageVehicleBuy,
    ::testing::Values(
        VehicleBuyRow{"1499 coins", "Buy Vehicle Coins", 1499, 0,
                      "This Vehicle will cost you 1500 Coins. Do you want to make this purchase?",
                      "Cantbuypanelcoins", 1499, 0},
        VehicleBuyRow{"1500 coins", "Buy Vehicle Coins", 1500, 0,
                      "This Vehicle will cost you 1500 Coins. Do you want to make this purchase?",
                      nullptr, 0, 0},
        VehicleBuyRow{"14 gems", "Buy Vehicle Gems", 0, 14,
                      "This Vehicle will cost you 15 Gems. Do you want to make this purchase?",
                      "Cantbuypanelgems", 0, 14},
        VehicleBuyRow{"15 gems", "Buy Vehicle Gems", 0, 15,
                      "This Vehicle will cost you 15 Gems. Do you want to make this purchase?",
                      nullptr, 0, 0}),
    RowName{});

TEST_F(GarageScreensTest, CancelBuysNothing) {
  EnterMenu();
  catalogue.userstats.SetUser_Coins(5000);
  OpenVehicles();
  Browse("Next Vehicle", 1);
  Tap("Buy Vehicle Coins");
  Tap("buyConfirmationVehicle No");
  EXPECT_FALSE(Shown("buyConfirmationVehicle"));
  EXPECT_EQ(catalogue.userstats.User_Coins(), 5000);
  EXPECT_FALSE(catalogue.vehicles[1].Unlocked());
}

TEST_F(GarageScreensTest, AGemsOnlyVehicleHasNoCoinButtonAndCantBeBoughtForZeroCoins) {
  EnterMenu();
  catalogue.userstats.SetUser_Coins(1000);
  OpenVehicles();
  Browse("Next Vehicle", 2);
  ASSERT_EQ(Menu().currentItemId, 3);
  EXPECT_EQ(TextOf(Menu().Vehicle_CoinsToBuy), "n/a");
  EXPECT_EQ(TextOf(Menu().Vehicle_GemsTOBuy), "30");
  EXPECT_FALSE(Shown("Buy Vehicle Coins"));
  EXPECT_TRUE(Shown("Buy Vehicle Gems"));

  // A press that reaches the operations anyway (a stale button, a script) buys nothing.
  Menu().ShowBuyConfirmationVehicle(1);
  EXPECT_FALSE(Shown("buyConfirmationVehicle"));
  Menu().BuyVehicleWithSoftCurrency();
  EXPECT_FALSE(catalogue.vehicles[2].Unlocked());
  EXPECT_EQ(catalogue.userstats.User_Coins(), 1000);
}

// --- Equipping ---

struct EquipRow {
  const char* name;
  int shown;                 // 1-based vehicle on show
  bool owned;                // the shown vehicle is owned
  std::optional<int> trial;  // a pending "TrialVehicle"
  const char* button;        // the equip button on show
  int equippedAfter;         // 0-based
  bool trialKeptAfter;
  bool saveWrite;  // the equip reached the save file
};

class GarageVehicleEquip : public GarageFixture, public ::testing::WithParamInterface<EquipRow> {};

TEST_P(GarageVehicleEquip, EquipsOwnedVehiclesAndClearsAPendingTrial) {
  const EquipRow& row = GetParam();
  EnterMenu();
  if (row.owned) catalogue.vehicles[size_t(row.shown - 1)].SetUnlocked(true);
  if (row.trial) {
    Settings::Set(Keys::TrialVehicle, *row.trial);
    catalogue.vehicles[size_t(*row.trial)].freeTrial = true;
  }
  OpenVehicles();
  Browse("Next Vehicle", row.shown - 1);
  const int writes = SaveWrites();

  Tap(row.button);
  EXPECT_EQ(catalogue.userstats.User_Current_Vehicle(), row.equippedAfter);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(catalogue.vehicles[size_t(i)].Equipped(), i == row.equippedAfter) << i;
  }
  EXPECT_EQ(Settings::HasKey(Keys::TrialVehicle.name), row.trialKeptAfter);
  if (row.trial) {
    EXPECT_EQ(catalogue.vehicles[size_t(*row.trial)].freeTrial, row.trialKeptAfter);
  }
  EXPECT_EQ(SaveWrites(), writes + (row.saveWrite ? 1 : 0));
  if (row.owned) {
    EXPECT_TRUE(Shown("Vehicle Selected"));
    EXPECT_FALSE(Shown("Equip Vehicle"));
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, GarageVehicleEquip,
                         ::testing::Values(EquipRow{"owned vehicle", 2, true, std::nullopt,
                                                    "Equip Vehicle", 1, false, true},
                                           EquipRow{"the equipped vehicle", 1, true, std::nullopt,
                                                    "Vehicle Selected", 0, false, false},
                                           EquipRow{"the equipped vehicle with a trial pending", 1,
                                                    true, 3, "Vehicle Selected", 0, false, true},
                                           EquipRow{"owned vehicle with a trial pending", 2, true,
                                                    3, "Equip Vehicle", 1, false, true},
                                           EquipRow{"locked vehicle on trial", 4, false, 3,
                                                    "Equip Vehicle", 0, true, false}),
                         RowName{});

TEST_F(GarageScreensTest, BuyingARiderEquipsItAndMovesOnAFifthOfASecondLater) {
  EnterMenu();
  catalogue.userstats.SetUser_Coins(1500);
  OpenCharacters();
  Browse("Next Rider", 1);
  ASSERT_EQ(Menu().CharactercurrentItemId, 2);
  EXPECT_EQ(TextOf(Menu().Current_Character_name), "Lena");
  Tap("Buy Rider Coins");
  EXPECT_EQ(TextOf(Menu().buyConfirmationCharacter),
            "This Character will cost you 1500 Coins. Do you want to make this purchase?");
  Tap("buyConfirmationCharacter Yes");

  EXPECT_EQ(catalogue.userstats.User_Coins(), 0);
  EXPECT_EQ(CoinsShown(), "0");
  EXPECT_TRUE(catalogue.characters[1].Unlocked());
  EXPECT_TRUE(catalogue.characters[1].Equipped());
  EXPECT_FALSE(catalogue.characters[0].Equipped());
  EXPECT_EQ(catalogue.userstats.User_Current_Character(), 1);
  GameObject* rider = Menu().characterobjects[1];
  EXPECT_FALSE(rider->transform().children()[0]->gameObject().activeSelf());
  EXPECT_TRUE(rider->transform().children()[1]->gameObject().activeSelf()) << "the equipped look";
  EXPECT_TRUE(Shown("Rider Selected"));

  const char* moveOn = "CharacterSelection_To_Vehicleselection";
  EXPECT_TRUE(Menu().IsInvoking(moveOn));
  RunFor(0.15);
  EXPECT_TRUE(Menu().IsInvoking(moveOn));
  RunFor(0.1);
  EXPECT_FALSE(Menu().IsInvoking(moveOn));
}

TEST_F(GarageScreensTest, EquippingALockedRiderChangesNothingButMovesOn) {
  EnterMenu();
  OpenCharacters();
  Tap("Rider Button 3");
  ASSERT_EQ(Menu().CharactercurrentItemId, 3);
  Menu().equipCharacterItembuttonclicked();  // the trial's path: the rider is locked
  EXPECT_EQ(catalogue.userstats.User_Current_Character(), 0);
  EXPECT_FALSE(catalogue.characters[2].Equipped());
  EXPECT_TRUE(Menu().IsInvoking("CharacterSelection_To_Vehicleselection"));
}

// --- Browsing ---

TEST_F(GarageScreensTest, BrowsingStopsAtTheEndsAndOffersWhatIsComingSoon) {
  EnterMenu();
  OpenVehicles();
  EXPECT_FALSE(Shown("Previous Vehicle")) << "vehicle 1";
  EXPECT_TRUE(Shown("Next Vehicle"));
  EXPECT_TRUE(Shown("Vehicle 1"));
  Browse("Next Vehicle", 7);
  EXPECT_EQ(Menu().currentItemId, 8);
  EXPECT_TRUE(Shown("Vehicle 8"));
  EXPECT_FALSE(Shown("Vehicle 1"));
  EXPECT_TRUE(Shown("Previous Vehicle"));
  EXPECT_FALSE(Shown("comingSoonItemsPanel"));

  Browse("Next Vehicle", 1);
  EXPECT_EQ(Menu().currentItemId, 8) << "no vehicle 9 yet";
  EXPECT_TRUE(Shown("comingSoonItemsPanel"));
  Tap("comingSoonItemsPanel OK");
  EXPECT_FALSE(Shown("comingSoonItemsPanel"));

  Browse("Previous Vehicle", 7);
  EXPECT_EQ(Menu().currentItemId, 1);
  EXPECT_FALSE(Shown("Previous Vehicle"));
}

TEST_F(GarageScreensTest, TheLastOfTenVehiclesHidesNext) {
  SetVehicles(10);
  AddToSave();
  EnterMenu();
  OpenVehicles();
  Browse("Next Vehicle", 9);
  EXPECT_EQ(Menu().currentItemId, 10);
  EXPECT_FALSE(Shown("Next Vehicle"));
  EXPECT_TRUE(Shown("Previous Vehicle"));
  Menu().NextItem();
  Frames(2);
  EXPECT_EQ(Menu().currentItemId, 10);
}

TEST_F(GarageScreensTest, APressDuringAChangeIsIgnored) {
  EnterMenu();
  OpenVehicles();
  Tap("Next Vehicle");
  Tap("Next Vehicle");
  EXPECT_TRUE(Menu().changingItem);
  Frames(3);
  EXPECT_EQ(Menu().currentItemId, 2);
  EXPECT_FALSE(Menu().changingItem);

  Menu().VSPanel->SetActive(false);
  OpenCharacters();
  Tap("Next Rider");
  Tap("Next Rider");
  EXPECT_TRUE(Menu().changingCharacter);
  Frames(3);
  EXPECT_EQ(Menu().CharactercurrentItemId, 2);
  EXPECT_FALSE(Menu().changingCharacter);
}

TEST_F(GarageScreensTest, TheRiderRowShowsThePickedRider) {
  EnterMenu();
  OpenCharacters();
  EXPECT_FALSE(Shown("Previous Rider"));
  Tap("Rider Button 5");
  EXPECT_EQ(Menu().CharactercurrentItemId, 5);
  EXPECT_EQ(TextOf(Menu().Current_Character_name), "Dario");
  EXPECT_EQ(TextOf(Menu().Character_CoinsToBuy), "6000");
  EXPECT_TRUE(Shown("Rider 5"));
  EXPECT_FALSE(Shown("Rider 1"));
  EXPECT_TRUE(Shown("Rider Lock"));
  EXPECT_TRUE(Shown("Previous Rider"));
}

TEST_F(GarageScreensTest, TheStatBarsGlideToTheShownVehicle) {
  EnterMenu();
  OpenVehicles();
  RunFor(2);
  for (const VehicleStats& stat : Menu().vehiclestats) {
    EXPECT_NEAR(stat.stat_value->fillAmount, 0.1f, 0.001f);
  }
  EXPECT_EQ(TextOf(Menu().vehiclestats[2].stat_name), "Handling");
  Browse("Next Vehicle", 1);
  const float partWay = Menu().vehiclestats[0].stat_value->fillAmount;
  EXPECT_GT(partWay, 0.1f);
  EXPECT_LT(partWay, 0.15f) << "a glide, not a jump";
  RunFor(2);
  EXPECT_NEAR(Menu().vehiclestats[0].stat_value->fillAmount, 0.2f, 0.001f);

  Menu().inVehicleSelection = false;
  Browse("Next Vehicle", 1);
  RunFor(1);
  EXPECT_NEAR(Menu().vehiclestats[0].stat_value->fillAmount, 0.2f, 0.001f)
      << "still outside vehicle selection";
}

// --- Store packs ---

TEST_F(GarageScreensTest, AStorePackWithTwoRidersUnlocksBoth) {
  EnterMenu();
  catalogue.userstats.SetUser_Gems(119);
  OpenVehicles();
  Tap("Store Pack 1");
  EXPECT_TRUE(Shown("Cantbuypanelgems"));
  EXPECT_FALSE(catalogue.characters[3].Unlocked());
  EXPECT_EQ(catalogue.userstats.User_Gems(), 119);
  Tap("Cantbuypanelgems OK");

  catalogue.userstats.SetUser_Gems(120);
  const int writes = SaveWrites();
  Tap("Store Pack 1");
  EXPECT_EQ(SaveWrites(), writes + 1);
  EXPECT_TRUE(catalogue.characters[3].Unlocked());
  EXPECT_TRUE(catalogue.characters[4].Unlocked());
  EXPECT_EQ(catalogue.userstats.User_Gems(), 0);
  EXPECT_EQ(catalogue.userstats.User_Coins(), 2000);
  EXPECT_EQ(GemsShown(), "0");
  EXPECT_EQ(CoinsShown(), "2000");
  EXPECT_EQ(TextOf(Menu().Current_Character_name), "Dario") << "the last rider of the pack";
  EXPECT_TRUE(Shown("purchaseSuccessfulCongrats"));
  EXPECT_EQ(Events("PurchaseEvents", "PurchaseSuccessful", "StoreItem1"), 1);
}

// Beside an icon a garage button's label begins where the icon ends: "CONTINUE" once ran under
// its tick.
TEST_F(GarageScreensTest, ALabelBesideAnIconStartsWhereTheIconEnds) {
  LoadMenu();
  Frames(2);
  const MainMenuController& menu = *MainMenuController::instance;
  auto inGarage = [&menu](const GameObject* o) {
    for (const Transform* t = &o->transform(); t; t = t->parent()) {
      if (&t->gameObject() == menu.CSPanel || &t->gameObject() == menu.VSPanel) return true;
    }
    return false;
  };
  int checked = 0;
  for (GameObject* o : world.Objects()) {
    Transform* icon = o->transform().Find("Icon");
    Transform* label = o->transform().Find("Label");
    if (o->IsDestroyed() || !icon || !label || !o->GetComponent<Button>() || !inGarage(o)) continue;
    std::optional<UiPlacement> i = Locate(icon->gameObject()), l = Locate(label->gameObject());
    ASSERT_TRUE(i && l) << o->name;
    EXPECT_GE(l->ScreenBounds().x, i->ScreenBounds().x + i->ScreenBounds().w - 0.5f) << o->name;
    ++checked;
  }
  EXPECT_GE(checked, 6) << "the selected, price and trial buttons of both screens";
}

TEST_F(GarageScreensTest, AShownIndexOutsideTheCatalogueIsClamped) {
  EnterMenu();
  Log::ClearRecorded();
  Menu().SetItemInfo(9);
  Menu().Setcharacetrinfo(-1);
  EXPECT_EQ(TextOf(Menu().Vehicle_CoinsToBuy), "5000") << "vehicle 8's";
  EXPECT_EQ(TextOf(Menu().Current_Character_name), "Max");
  bool logged = false;
  for (const std::string& line : Log::Recorded()) {
    logged |= line.find("shown vehicle 9 is outside the 8 of the catalogue") != std::string::npos;
  }
  EXPECT_TRUE(logged);
}

}  // namespace

// --- The garage's pictures ---

// The menu over a headless display, whose picture registry draws what a capture would show.
class GaragePictures : public GarageFixture {
 protected:
  void SetUp() override {
    GarageFixture::SetUp();
    display = Display::Create({.headless = true});
    EnterMenu();
  }
  Pictures& Registry() { return display->pictures(); }
  // The picture the vehicle card `slot` (from 1) shows.
  const Texture* VehicleCardPicture(int slot) {
    GameObject* card = Menu().itemsObjects.at(size_t(slot - 1));
    return card->transform().GetChild(0)->gameObject().GetComponent<UiImage>()->texture;
  }

  std::unique_ptr<Display> display;
};

TEST_F(GaragePictures, AVehiclePictureIsDrawnWhenItsCardIsFirstShown) {
  EXPECT_FALSE(Registry().Holds("garage_vehicle_1")) << "drawn before the garage opened";
  OpenVehicles();
  Frames(1);
  EXPECT_TRUE(Registry().Holds("garage_vehicle_1"));
  EXPECT_NE(VehicleCardPicture(1), nullptr);
  EXPECT_FALSE(Registry().Holds("garage_vehicle_2")) << "drawn before its card was shown";
  Browse("Next Vehicle", 1);
  EXPECT_TRUE(Registry().Holds("garage_vehicle_2"));
  EXPECT_EQ(VehicleCardPicture(2), Registry().Find("garage_vehicle_2"));
  EXPECT_FALSE(Registry().Holds("garage_vehicle_3"));
}

TEST_F(GaragePictures, TheSlotsStillToComeShareOnePicture) {
  OpenVehicles();
  const size_t before = Registry().count();
  for (int slot : {9, 10}) {
    Menu().itemsObjects.at(size_t(slot - 1))->SetActive(true);
    Frames(1);
  }
  ASSERT_NE(VehicleCardPicture(9), nullptr);
  EXPECT_EQ(VehicleCardPicture(9), VehicleCardPicture(10));
  EXPECT_EQ(Registry().count(), before + 1) << "one picture for both coming-soon cards";
}

TEST_F(GaragePictures, TheGaragePicturesGoWithTheMenu) {
  OpenVehicles();
  Frames(1);
  OpenCharacters();
  Frames(1);
  ASSERT_TRUE(Registry().Holds("garage_vehicle_1"));
  ASSERT_TRUE(Registry().Holds("portrait_rider1"));
  world.scenes().LoadScene(1);
  Frames(2);
  EXPECT_FALSE(Registry().Holds("garage_vehicle_1"));
  EXPECT_FALSE(Registry().Holds("portrait_rider1"));
  EXPECT_EQ(Registry().Find("garage_vehicle_2"), nullptr) << "nor drawn later for a race";
  // The menu built again draws them again as they are shown.
  LoadMenu();
  RunFor(0.5);
  OpenVehicles();
  Frames(1);
  EXPECT_TRUE(Registry().Holds("garage_vehicle_1"));
}

// With RIDGEFLIP_GARAGE_SHOTS=DIR set, writes both garage screens as DIR/garage-vehicles.png
// and DIR/garage-riders.png, to look at.
TEST_F(GarageScreensTest, PicturesOfBothScreens) {
  const char* dir = std::getenv("RIDGEFLIP_GARAGE_SHOTS");
  if (!dir) GTEST_SKIP() << "set RIDGEFLIP_GARAGE_SHOTS to a folder for the pictures";
  std::unique_ptr<Display> display = Display::Create({.headless = true});
  AddGeneratedArt(display->pictures());
  RenderPass pass(world, *display);
  pass.uiPass = [this](Painter& painter) { DrawUi(world, painter); };
  const auto shot = [&](const std::string& name) {
    display->RequestCapture([&](Image image) { image.SavePng(std::string(dir) + "/" + name); });
    Frames(1);
  };
  GameEconomy shipped = ReadCatalogue(Paths::ContentPath() / "catalogue.json");
  catalogue.vehicles = shipped.vehicles;
  catalogue.characters = shipped.characters;
  catalogue.storeItems = shipped.storeItems;
  AddToSave();
  EnterMenu();
  catalogue.userstats.SetUser_Coins(2400);
  catalogue.userstats.SetUser_Gems(25);
  Menu().LoadStatusBarData();
  OpenVehicles();
  Browse("Next Vehicle", 1);
  RunFor(1);
  shot("garage-vehicles.png");
  Tap("Buy Vehicle Coins");
  Frames(1);
  shot("garage-confirmation.png");
  Tap("buyConfirmationVehicle Yes");
  Frames(1);
  shot("garage-bought.png");
  Menu().VSPanel->SetActive(false);
  Menu().itemsContainer->SetActive(false);
  Menu().currentItemId = 1;
  OpenCharacters();
  Tap("Rider Button 4");
  Frames(2);
  shot("garage-riders.png");
  Tap("Rider Button 1");
  Frames(2);
  shot("garage-rider-equipped.png");
  Browse("Next Rider", 7);
  Tap("Next Rider");
  Frames(2);
  shot("garage-coming-soon.png");
}
