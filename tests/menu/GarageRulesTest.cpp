#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "CaseNames.h"
#include "data/SaveFixture.h"
#include "menu/GarageRules.h"

namespace {

// A catalogue of eight vehicles and riders in a loaded store, the first of each owned.
class GarageRulesTest : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    eco = Catalogue(8, 8, 1);
    eco.storeItems.clear();
    store.Load();
  }
};

struct PurchaseRow {
  const char* name;
  Currency currency;
  int coinsPrice, gemsPrice;
  int balance;  // of the currency paid in
  PurchaseResult result;
  int balanceAfter;
};

class GarageRulesPurchase : public GarageRulesTest,
                            public ::testing::WithParamInterface<PurchaseRow> {};

TEST_P(GarageRulesPurchase, TakesThePriceAndUnlocksOrChangesNothing) {
  const PurchaseRow& row = GetParam();
  for (int i : {1, 2}) {
    eco.vehicles[size_t(i)].Coins_To_Buy = eco.characters[size_t(i)].Coins_To_Buy = row.coinsPrice;
    eco.vehicles[size_t(i)].Gems_To_Buy = eco.characters[size_t(i)].Gems_To_Buy = row.gemsPrice;
  }
  const auto balance = [&] {
    return row.currency == Currency::Coins ? eco.userstats.User_Coins() : eco.userstats.User_Gems();
  };
  const auto setBalance = [&](int value) {
    row.currency == Currency::Coins ? eco.userstats.SetUser_Coins(value)
                                    : eco.userstats.SetUser_Gems(value);
  };
  const bool bought = row.result == PurchaseResult::Bought;

  setBalance(row.balance);
  EXPECT_EQ(BuyVehicle(eco, 1, row.currency), row.result);
  EXPECT_EQ(balance(), row.balanceAfter);
  EXPECT_EQ(eco.vehicles[1].Unlocked(), bought);
  EXPECT_FALSE(eco.vehicles[1].Equipped()) << "a bought vehicle is not equipped by the purchase";

  setBalance(row.balance);
  EXPECT_EQ(BuyCharacter(eco, 2, row.currency), row.result);
  EXPECT_EQ(balance(), row.balanceAfter);
  EXPECT_EQ(eco.characters[2].Unlocked(), bought);

  if (bought) {
    setBalance(row.balance);
    EXPECT_EQ(BuyVehicle(eco, 1, row.currency), PurchaseResult::AlreadyOwned);
    EXPECT_EQ(balance(), row.balance) << "an owned item costs nothing again";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GarageRulesPurchase,
    ::testing::Values(
        PurchaseRow{"coins one short", Currency::Coins, 1500, 15, 1499, PurchaseResult::CantAfford,
                    1499},
        PurchaseRow{"coins exactly", Currency::Coins, 1500, 15, 1500, PurchaseResult::Bought, 0},
        PurchaseRow{"coins to spare", Currency::Coins, 1500, 15, 4000, PurchaseResult::Bought,
                    2500},
        PurchaseRow{"gems one short", Currency::Gems, 1500, 15, 14, PurchaseResult::CantAfford, 14},
        PurchaseRow{"gems exactly", Currency::Gems, 1500, 15, 15, PurchaseResult::Bought, 0},
        PurchaseRow{"gems only item for coins", Currency::Coins, 0, 30, 0,
                    PurchaseResult::NotForSale, 0},
        PurchaseRow{"gems only item for coins with coins", Currency::Coins, 0, 30, 500,
                    PurchaseResult::NotForSale, 500},
        PurchaseRow{"negative coin price", Currency::Coins, -1, 30, 500, PurchaseResult::NotForSale,
                    500},
        PurchaseRow{"coins only item for gems", Currency::Gems, 900, 0, 50,
                    PurchaseResult::NotForSale, 50}),
    RowName{});

TEST_F(GarageRulesTest, APurchaseIsOneSaveWriteHoldingTheBalanceAndTheUnlock) {
  eco.vehicles[3].Coins_To_Buy = 1500;
  eco.userstats.SetUser_Coins(1600);
  const int writes = SaveWrites();
  ASSERT_EQ(BuyVehicle(eco, 3, Currency::Coins), PurchaseResult::Bought);
  EXPECT_EQ(SaveWrites(), writes + 1);
  const std::string text = SaveText();
  EXPECT_NE(text.find("<Coins value=\"100\""), std::string::npos) << text;
  EXPECT_NE(text.find("<Vehicle id=\"4\" unlocked=\"True\""), std::string::npos) << text;
}

TEST_F(GarageRulesTest, AFailedPurchaseWriteStoresNeitherTheBalanceNorTheUnlock) {
  eco.characters[3].Gems_To_Buy = 40;
  eco.userstats.SetUser_Gems(50);
  const std::string before = SaveText();
  engine::DurableFile::FailNextWriteAfter(40);
  ASSERT_EQ(BuyCharacter(eco, 3, Currency::Gems), PurchaseResult::Bought);
  EXPECT_EQ(SaveText(), before) << "the file keeps the gems and the locked rider together";
}

TEST_F(GarageRulesTest, AnItemOutsideTheCatalogueIsRefused) {
  eco.userstats.SetUser_Coins(100000);
  EXPECT_EQ(BuyVehicle(eco, 8, Currency::Coins), PurchaseResult::NoSuchItem);
  EXPECT_EQ(BuyCharacter(eco, -1, Currency::Coins), PurchaseResult::NoSuchItem);
  EXPECT_EQ(eco.userstats.User_Coins(), 100000);
}

struct EquipRow {
  const char* name;
  bool unlocked, equipped, trialPending;
  bool takesEffect;
};

class GarageRulesEquip : public ::testing::TestWithParam<EquipRow> {};

TEST_P(GarageRulesEquip, EquipsAnOwnedItemThatIsNewOrReplacesATrial) {
  const EquipRow& row = GetParam();
  EXPECT_EQ(EquipTakesEffect(row.unlocked, row.equipped, row.trialPending), row.takesEffect);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GarageRulesEquip,
    ::testing::Values(EquipRow{"owned not equipped", true, false, false, true},
                      EquipRow{"owned equipped", true, true, false, false},
                      EquipRow{"owned equipped with a trial pending", true, true, true, true},
                      EquipRow{"owned not equipped with a trial pending", true, false, true, true},
                      EquipRow{"locked", false, false, false, false},
                      EquipRow{"locked on trial", false, false, true, false}),
    RowName{});

TEST_F(GarageRulesTest, EquippingMovesTheMarkInOneWrite) {
  eco.vehicles[5].SetUnlocked(true);
  const int writes = SaveWrites();
  EquipVehicle(eco, 5);
  EXPECT_EQ(SaveWrites(), writes + 1);
  EXPECT_FALSE(eco.vehicles[0].Equipped());
  EXPECT_TRUE(eco.vehicles[5].Equipped());
  EXPECT_EQ(eco.userstats.User_Current_Vehicle(), 5);
  EquipCharacter(eco, 2);
  EXPECT_FALSE(eco.characters[0].Equipped());
  EXPECT_TRUE(eco.characters[2].Equipped());
  EXPECT_EQ(eco.userstats.User_Current_Character(), 2);
}

TEST_F(GarageRulesTest, AnEquippedIndexOutsideTheCatalogueIsLoggedAndClamped) {
  eco.userstats.SetUser_Current_Vehicle(12);  // a damaged save
  eco.vehicles[7].SetEquipped(true);
  engine::Log::ClearRecorded();
  EquipVehicle(eco, 2);
  EXPECT_TRUE(Logged("equipped vehicle 12 is outside the 8 of the catalogue; using 7"));
  EXPECT_FALSE(eco.vehicles[7].Equipped());
  EXPECT_TRUE(eco.vehicles[2].Equipped());
  EXPECT_EQ(eco.userstats.User_Current_Vehicle(), 2);

  eco.userstats.SetUser_Current_Character(-3);
  EquipCharacter(eco, 1);
  EXPECT_TRUE(Logged("equipped character -3 is outside the 8 of the catalogue; using 0"));
  EXPECT_FALSE(eco.characters[0].Equipped());
  EXPECT_TRUE(eco.characters[1].Equipped());
}

TEST_F(GarageRulesTest, AStorePackWithTwoRidersUnlocksBothForItsGems) {
  eco.storeItems.push_back({"Rider Pack", 2000, 3, {4, 5}, {}, 120, 1});
  eco.userstats.SetUser_Coins(10);
  eco.userstats.SetUser_Gems(119);
  EXPECT_EQ(BuyStorePack(eco, 0), PurchaseResult::CantAfford);
  EXPECT_EQ(eco.userstats.User_Gems(), 119);
  EXPECT_FALSE(eco.characters[3].Unlocked());

  eco.userstats.SetUser_Gems(120);
  const int writes = SaveWrites();
  EXPECT_EQ(BuyStorePack(eco, 0), PurchaseResult::Bought);
  EXPECT_EQ(SaveWrites(), writes + 1) << "price, contents and unlocks in one write";
  EXPECT_EQ(eco.userstats.User_Gems(), 3);
  EXPECT_EQ(eco.userstats.User_Coins(), 2010);
  EXPECT_TRUE(eco.characters[3].Unlocked());
  EXPECT_TRUE(eco.characters[4].Unlocked());
  EXPECT_FALSE(eco.characters[5].Unlocked());
  EXPECT_EQ(BuyStorePack(eco, 1), PurchaseResult::NoSuchItem);
}

TEST_F(GarageRulesTest, APackNeverWrapsTheBalancesOrUnlocksIdsOutsideTheCatalogue) {
  eco.storeItems.push_back({"Huge", 500, 500, {0, 9}, {8, 9}, 0, 1});
  eco.userstats.SetUser_Coins(INT_MAX - 100);
  eco.userstats.SetUser_Gems(INT_MAX);
  engine::Log::ClearRecorded();
  EXPECT_EQ(BuyStorePack(eco, 0), PurchaseResult::Bought);
  EXPECT_EQ(eco.userstats.User_Coins(), INT_MAX);
  EXPECT_EQ(eco.userstats.User_Gems(), INT_MAX);
  EXPECT_TRUE(eco.vehicles[7].Unlocked());
  EXPECT_TRUE(Logged("store pack Huge: character 9 is not in the catalogue"));
  EXPECT_TRUE(Logged("store pack Huge: vehicle 9 is not in the catalogue"));
}

TEST_F(GarageRulesTest, APackWithANegativePriceIsNotSold) {
  eco.storeItems.push_back({"Broken", 100, 0, {}, {}, -5, 1});
  EXPECT_EQ(BuyStorePack(eco, 0), PurchaseResult::NotForSale);
  EXPECT_EQ(eco.userstats.User_Gems(), 0);
  EXPECT_EQ(eco.userstats.User_Coins(), 0);
}

}  // namespace
