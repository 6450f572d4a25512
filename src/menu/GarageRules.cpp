#include "menu/GarageRules.h"

#include <algorithm>
#include <string>

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "platform/core/Log.h"

namespace {

template <typename Item>
PurchaseResult Buy(GameEconomy& catalogue, std::vector<Item>& items, int index, Currency currency,
                   std::string_view what) {
  if (index < 0 || index >= int(items.size())) {
    engine::Log::Line(std::string(what) + " " + std::to_string(index) +
                      " is not in the catalogue; nothing bought");
    return PurchaseResult::NoSuchItem;
  }
  Item& item = items[size_t(index)];
  if (item.Unlocked()) return PurchaseResult::AlreadyOwned;
  const int price = currency == Currency::Coins ? item.Coins_To_Buy : item.Gems_To_Buy;
  if (!ForSale(price)) return PurchaseResult::NotForSale;
  UserStats& user = catalogue.userstats;
  const int balance = currency == Currency::Coins ? user.User_Coins() : user.User_Gems();
  if (balance < price) return PurchaseResult::CantAfford;
  // Paid and unlocked reach the file together, or neither does.
  EconomyManager::WriteBatch oneSaveWrite(EconomyManager::instance);
  if (currency == Currency::Coins) {
    user.SetUser_Coins(balance - price);
  } else {
    user.SetUser_Gems(balance - price);
  }
  item.SetUnlocked(true);
  return PurchaseResult::Bought;
}

}  // namespace


int ClampedIndex(int index, int count, std::string_view what) {
  if (index >= 0 && index < count) return index;
  const int clamped = count <= 0 ? 0 : std::clamp(index, 0, count - 1);
  engine::Log::Line(std::string(what) + " " + std::to_string(index) + " is outside the " +
                    std::to_string(count) + " of the catalogue; using " + std::to_string(clamped));
  return clamped;
}

PurchaseResult BuyVehicle(GameEconomy& catalogue, int index, Currency currency) {
  return Buy(catalogue, catalogue.vehicles, index, currency, "vehicle");
}

PurchaseResult BuyCharacter(GameEconomy& catalogue, int index, Currency currency) {
  return Buy(catalogue, catalogue.characters, index, currency, "character");
}

bool EquipTakesEffect(bool unlocked, bool equipped, bool trialPending) {
  return unlocked && (!equipped || trialPending);
}

void EquipVehicle(GameEconomy& catalogue, int index) {
  const int count = int(catalogue.vehicles.size());
  if (count == 0) return;
  index = ClampedIndex(index, count, "vehicle to equip");
  UserStats& user = catalogue.userstats;
  const int current = ClampedIndex(user.User_Current_Vehicle(), count, "equipped vehicle");
  EconomyManager::WriteBatch oneSaveWrite(EconomyManager::instance);
  catalogue.vehicles[size_t(current)].SetEquipped(false);
  user.SetUser_Current_Vehicle(index);
  catalogue.vehicles[size_t(index)].SetEquipped(true);
}

void EquipCharacter(GameEconomy& catalogue, int index) {
  const int count = int(catalogue.characters.size());
  if (count == 0) return;
  index = ClampedIndex(index, count, "character to equip");
  UserStats& user = catalogue.userstats;
  const int current = ClampedIndex(user.User_Current_Character(), count, "equipped character");
  EconomyManager::WriteBatch oneSaveWrite(EconomyManager::instance);
  catalogue.characters[size_t(current)].SetEquipped(false);
  user.SetUser_Current_Character(index);
  catalogue.characters[size_t(index)].SetEquipped(true);
}

PurchaseResult BuyStorePack(GameEconomy& catalogue, int index) {
  if (index < 0 || index >= int(catalogue.storeItems.size())) {
    engine::Log::Line("store pack " + std::to_string(index + 1) + " does not exist");
    return PurchaseResult::NoSuchItem;
  }
  const int price = catalogue.storeItems[size_t(index)].Price_Diamonds;
  if (price < 0) return PurchaseResult::NotForSale;  // it would pay the buyer
  UserStats& user = catalogue.userstats;
  if (user.User_Gems() < price) return PurchaseResult::CantAfford;
  EconomyManager::WriteBatch oneSaveWrite(EconomyManager::instance);
  user.SetUser_Gems(user.User_Gems() - price);
  GrantStorePack(catalogue, index);
  return PurchaseResult::Bought;
}

void GrantStorePack(GameEconomy& catalogue, int index) {
  if (index < 0 || index >= int(catalogue.storeItems.size())) return;
  const InAppPack& pack = catalogue.storeItems[size_t(index)];
  EconomyManager::WriteBatch oneSaveWrite(EconomyManager::instance);
  UserStats& user = catalogue.userstats;
  user.AddUser_Coins(pack.Coins);
  user.AddUser_Gems(pack.Gems);
  const auto unlock = [&pack](auto& items, const std::vector<int>& ids, std::string_view what) {
    for (int id : ids) {
      if (id < 1 || id > int(items.size())) {
        engine::Log::Line("store pack " + pack.InappTilte + ": " + std::string(what) + " " +
                          std::to_string(id) + " is not in the catalogue");
        continue;
      }
      items[size_t(id - 1)].SetUnlocked(true);
    }
  };
  unlock(catalogue.characters, pack.Characters, "character");
  unlock(catalogue.vehicles, pack.Vehicles, "vehicle");
}
