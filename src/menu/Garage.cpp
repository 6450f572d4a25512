// The garage: the vehicle and character showcases, buying and equipping.
#include <algorithm>
#include <string>

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "data/SettingsKeys.h"
#include "menu/GarageRules.h"
#include "menu/MainMenuController.h"
#include "menu/MenuObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/device/Settings.h"
#include "platform/render/Pictures.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "rewards/ServicesManager.h"

using namespace engine;

namespace {

// How fast the stat bars close on their new values, per second.
constexpr float kStatBarRate = 4;
// Seconds between equipping a character and vehicle selection.
constexpr float kCharacterEquippedDelay = 0.2f;

bool Shown(const GameObject* object) {
  return object && object->activeSelf();
}

GameObject* At(const std::vector<GameObject*>& objects, int index) {
  return index >= 0 && index < int(objects.size()) ? objects[size_t(index)] : nullptr;
}

std::string PriceText(int price) {
  return ForSale(price) ? std::to_string(price) : "n/a";
}

void SetText(Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

// A character showcase's two looks: the first child while browsed, the second once equipped.
void ShowCharacterLook(GameObject* object, bool equipped) {
  if (!object) return;
  const auto& children = object->transform().children();
  if (children.size() < 2) return;
  children[0]->gameObject().SetActive(!equipped);
  children[1]->gameObject().SetActive(equipped);
}

// A confirmation dialog is its text's grandparent.
GameObject* DialogOf(Text* text) {
  Transform* parent = text ? text->transform().parent() : nullptr;
  Transform* grandparent = parent ? parent->parent() : nullptr;
  return grandparent ? &grandparent->gameObject() : nullptr;
}

std::string CostText(const char* what, int price, BuyType type) {
  return std::string("This ") + what + " will cost you " + std::to_string(price) + " " +
         (type == BuyType::HardCurrency ? "Gems" : "Coins") +
         ". Do you want to make this purchase?";
}

// The carousel's ends: no previous at the first slot, no next at the last.
void ShowBounds(int shownId, int slots, GameObject* previous, GameObject* next) {
  if (shownId <= 1) {
    SetShown(previous, false);
  } else if (shownId >= slots) {
    SetShown(next, false);
  } else {
    SetShown(previous, true);
    SetShown(next, true);
  }
}

}  // namespace

void MainMenuController::SetItemInfo(int itemIndex) {
  GameEconomy* eco = Catalogue();
  if (!eco || eco->vehicles.empty()) return;
  const Vehicles& v =
      eco->vehicles[size_t(ClampedIndex(itemIndex, int(eco->vehicles.size()), "shown vehicle"))];
  for (size_t k = 0; k < vehiclestats.size(); ++k) {
    SetText(vehiclestats[k].stat_name, k < v.attributes.size() ? v.attributes[k].name : "");
  }
  SetText(Vehicle_CoinsToBuy, PriceText(v.Coins_To_Buy));
  SetText(Vehicle_GemsTOBuy, PriceText(v.Gems_To_Buy));
  SetShown(vehicleBuyCoinsButton, ForSale(v.Coins_To_Buy));
  SetShown(vehicleBuyGemsButton, ForSale(v.Gems_To_Buy));
  const bool onShow = v.Unlocked() || v.freeTrial;
  SetShown(BuyInfoPanel, !onShow);
  SetShown(lockimage, !onShow);
  SetShown(selectimage, onShow && !v.Equipped());
  SetShown(Vehicle_selected_button, onShow && v.Equipped());
  ShowBounds(currentItemId, int(itemsObjects.size()), PreviousVehicleButton, NextVehicleButton);
}

void MainMenuController::Setcharacetrinfo(int characterindex) {
  GameEconomy* eco = Catalogue();
  if (!eco || eco->characters.empty()) return;
  const Character& c = eco->characters[size_t(
      ClampedIndex(characterindex, int(eco->characters.size()), "shown character"))];
  SetText(Current_Character_name, c.Character_Name);
  if (Current_Character_image)
    Current_Character_image->texture =
        Pictures::Current() ? Pictures::Get(c.Characterimage) : nullptr;
  SetText(Character_CoinsToBuy, PriceText(c.Coins_To_Buy));
  SetText(Character_GemsTOBuy, PriceText(c.Gems_To_Buy));
  SetShown(characterBuyCoinsButton, ForSale(c.Coins_To_Buy));
  SetShown(characterBuyGemsButton, ForSale(c.Gems_To_Buy));
  const bool onShow = c.Unlocked() || c.freeTrial;
  SetShown(character_BuyInfoPanel, !onShow);
  SetShown(character_lockimage, !onShow);
  SetShown(character_selectimage, onShow && !c.Equipped());
  SetShown(Character_selected_button, onShow && c.Equipped());
  ShowBounds(CharactercurrentItemId, int(characterobjects.size()), PreviousCharacterButton,
             NextCharacterButton);
}

void MainMenuController::UpdateStatBars() {
  GameEconomy* eco = Catalogue();
  if (!inVehicleSelection || !eco || eco->vehicles.empty()) return;
  const int shown = std::clamp(currentItemId - 1, 0, int(eco->vehicles.size()) - 1);
  const std::vector<Vehicles::Attribute>& attributes = eco->vehicles[size_t(shown)].attributes;
  const float t = std::clamp(kStatBarRate * Time::deltaTime(), 0.0f, 1.0f);
  for (size_t k = 0; k < vehiclestats.size() && k < attributes.size(); ++k) {
    if (UiImage* bar = vehiclestats[k].stat_value) {
      bar->fillAmount = Lerp(bar->fillAmount, attributes[k].value, t);
    }
  }
}

// --- The carousels ---

void MainMenuController::NextItem() {
  PlaySound(Button_Sound);
  GameEconomy* eco = Catalogue();
  if (changingItem || !eco) return;
  if (currentItemId - 1 >= int(itemsObjects.size()) - 1) return;
  if (currentItemId - 1 < int(eco->vehicles.size()) - 1) {
    StartCoroutine(ItemChange(true));
  } else if (!Shown(comingSoonItemsPanel)) {
    SetShown(comingSoonItemsPanel, true);
  }
}

void MainMenuController::PreviousItem() {
  PlaySound(Button_Sound);
  if (changingItem || currentItemId <= 1) return;
  StartCoroutine(ItemChange(false));
}

Sequence MainMenuController::ItemChange(bool next) {
  changingItem = true;
  co_await NextFrame{};
  SetShown(At(itemsObjects, currentItemId - 1), false);
  currentItemId += next ? 1 : -1;
  SetShown(At(itemsObjects, currentItemId - 1), true);
  SetItemInfo(currentItemId - 1);
  changingItem = false;
}

void MainMenuController::NextItemForCharacters() {
  PlaySound(Button_Sound);
  GameEconomy* eco = Catalogue();
  if (changingCharacter || !eco) return;
  if (CharactercurrentItemId - 1 >= int(characterobjects.size()) - 1) return;
  if (CharactercurrentItemId - 1 < int(eco->characters.size()) - 1) {
    StartCoroutine(CharacterChange(true));
  } else if (!Shown(comingSoonItemsPanel)) {
    SetShown(comingSoonItemsPanel, true);
  }
}

void MainMenuController::PreviousItemorCharacters() {
  PlaySound(Button_Sound);
  if (changingCharacter || CharactercurrentItemId <= 1) return;
  StartCoroutine(CharacterChange(false));
}

Sequence MainMenuController::CharacterChange(bool next) {
  changingCharacter = true;
  co_await NextFrame{};
  SetShown(At(characterobjects, CharactercurrentItemId - 1), false);
  CharactercurrentItemId += next ? 1 : -1;
  GameObject* shown = At(characterobjects, CharactercurrentItemId - 1);
  SetShown(shown, true);
  Setcharacetrinfo(CharactercurrentItemId - 1);
  ShowCharacterLook(shown, false);
  const int clip = CharactercurrentItemId - 1;
  if (clip >= 0 && clip < int(Characters_Sound.size())) PlaySound(Characters_Sound[size_t(clip)]);
  changingCharacter = false;
}

void MainMenuController::characterchange(int characterno) {
  PlaySound(Button_Sound);
  if (characterobjects.empty()) return;
  const int n = ClampedIndex(characterno - 1, int(characterobjects.size()), "character button") + 1;
  SetShown(At(characterobjects, CharactercurrentItemId - 1), false);
  CharactercurrentItemId = n;
  GameObject* shown = At(characterobjects, n - 1);
  SetShown(shown, true);
  Setcharacetrinfo(n - 1);
  ShowCharacterLook(shown, false);
}

// --- Buying ---

void MainMenuController::ShowBuyConfirmationVehicle(int bt) {
  GameEconomy* eco = Catalogue();
  const int shown = currentItemId - 1;
  if (!eco || (bt != 1 && bt != 2) || shown < 0 || shown >= int(eco->vehicles.size())) return;
  const Vehicles& v = eco->vehicles[size_t(shown)];
  buyType = BuyType(bt);
  const int price = buyType == BuyType::HardCurrency ? v.Gems_To_Buy : v.Coins_To_Buy;
  if (!ForSale(price)) return;  // its button is hidden; nothing to confirm
  SetText(buyConfirmationVehicle, CostText("Vehicle", price, buyType));
  SetShown(DialogOf(buyConfirmationVehicle), true);
}

void MainMenuController::ShowBuyConfirmationCharacter(int cbt) {
  GameEconomy* eco = Catalogue();
  const int shown = CharactercurrentItemId - 1;
  if (!eco || (cbt != 1 && cbt != 2) || shown < 0 || shown >= int(eco->characters.size())) {
    return;
  }
  const Character& c = eco->characters[size_t(shown)];
  buyType = BuyType(cbt);
  const int price = buyType == BuyType::HardCurrency ? c.Gems_To_Buy : c.Coins_To_Buy;
  if (!ForSale(price)) return;
  SetText(buyConfirmationCharacter, CostText("Character", price, buyType));
  SetShown(DialogOf(buyConfirmationCharacter), true);
}

void MainMenuController::VehicleBuyConfirmationOK() {
  PlaySound(Button_Sound);
  SetShown(DialogOf(buyConfirmationVehicle), false);
  if (buyType == BuyType::HardCurrency) {
    BuyVehicleWithHardCurrency();
  } else if (buyType == BuyType::SoftCurrency) {
    BuyVehicleWithSoftCurrency();
  }
}

void MainMenuController::CharacterbuyConfirmationOK() {
  PlaySound(Button_Sound);
  SetShown(DialogOf(buyConfirmationCharacter), false);
  if (buyType == BuyType::HardCurrency) {
    BuyCharacterWithHardCurrency();
  } else if (buyType == BuyType::SoftCurrency) {
    BuyCharacterWithSoftCurrency();
  }
}

void MainMenuController::VehicleBuyConfirmationCancel() {
  PlaySound(Button_Sound);
  SetShown(DialogOf(buyConfirmationVehicle), false);
}

void MainMenuController::CharacterBuyConfirmationCancel() {
  PlaySound(Button_Sound);
  SetShown(DialogOf(buyConfirmationCharacter), false);
}

void MainMenuController::BuyVehicleWithSoftCurrency() {
  PlaySound(Button_Sound);
  if (GameEconomy* eco = Catalogue()) {
    const PurchaseResult result = BuyVehicle(*eco, currentItemId - 1, Currency::Coins);
    if (result == PurchaseResult::CantAfford) SetShown(Cantbuypanelcoins, true);
    if (result == PurchaseResult::Bought) SetItemInfo(currentItemId - 1);
  }
  LoadStatusBarData();
}

void MainMenuController::BuyVehicleWithHardCurrency() {
  PlaySound(Button_Sound);
  if (GameEconomy* eco = Catalogue()) {
    const PurchaseResult result = BuyVehicle(*eco, currentItemId - 1, Currency::Gems);
    if (result == PurchaseResult::CantAfford) SetShown(Cantbuypanelgems, true);
    if (result == PurchaseResult::Bought) SetItemInfo(currentItemId - 1);
  }
  LoadStatusBarData();
}

void MainMenuController::BuyCharacterWithSoftCurrency() {
  PlaySound(Button_Sound);
  if (GameEconomy* eco = Catalogue()) {
    const PurchaseResult result = BuyCharacter(*eco, CharactercurrentItemId - 1, Currency::Coins);
    if (result == PurchaseResult::CantAfford) SetShown(Cantbuypanelcoins, true);
    if (result == PurchaseResult::Bought) {
      Setcharacetrinfo(CharactercurrentItemId - 1);
      equipCharacterItembuttonclicked();
    }
  }
  LoadStatusBarData();
}

void MainMenuController::BuyCharacterWithHardCurrency() {
  PlaySound(Button_Sound);
  if (GameEconomy* eco = Catalogue()) {
    const PurchaseResult result = BuyCharacter(*eco, CharactercurrentItemId - 1, Currency::Gems);
    if (result == PurchaseResult::CantAfford) SetShown(Cantbuypanelgems, true);
    if (result == PurchaseResult::Bought) {
      Setcharacetrinfo(CharactercurrentItemId - 1);
      equipCharacterItembuttonclicked();
    }
  }
  LoadStatusBarData();
}

void MainMenuController::CantBuyPanelCoinsOK() {
  SetShown(Cantbuypanelcoins, false);
}

void MainMenuController::CantBuyPanelGemsOK() {
  SetShown(Cantbuypanelgems, false);
}

// --- Equipping ---

void MainMenuController::EquipVehicleItemButtonClicked() {
  PlaySound(Button_Sound);
  GameEconomy* eco = Catalogue();
  const int shown = currentItemId - 1;
  if (eco && shown >= 0 && shown < int(eco->vehicles.size())) {
    const Vehicles& v = eco->vehicles[size_t(shown)];
    if (EquipTakesEffect(v.Unlocked(), v.Equipped(),
                         Settings::HasKey(SettingsKeys::TrialVehicle.name))) {
      EquipVehicle(*eco, shown);
      SetShown(selectimage, false);
      SetShown(Vehicle_selected_button, true);
      Settings::DeleteKey(SettingsKeys::TrialVehicle.name);
      ResetFreeTrial(1);
    }
  }
  LoadStatusBarData();
  VehicleSelection_To_ModesSelection();
}

void MainMenuController::equipCharacterItembuttonclicked() {
  if (ServicesManager::instance) ServicesManager::instance->RequestInterstitial();
  GameEconomy* eco = Catalogue();
  const int shown = CharactercurrentItemId - 1;
  if (eco && shown >= 0 && shown < int(eco->characters.size())) {
    const Character& c = eco->characters[size_t(shown)];
    if (EquipTakesEffect(c.Unlocked(), c.Equipped(),
                         Settings::HasKey(SettingsKeys::TrialCharacter.name))) {
      Settings::DeleteKey(SettingsKeys::TrialCharacter.name);
      ResetFreeTrial(0);
      EquipCharacter(*eco, shown);
      SetShown(character_selectimage, false);
      SetShown(Character_selected_button, true);
      ShowCharacterLook(At(characterobjects, shown), true);
    }
  }
  LoadStatusBarData();
  Invoke("CharacterSelection_To_Vehicleselection", kCharacterEquippedDelay);
}

// --- Store packs ---

void MainMenuController::PurchaseUsingGems(int storeItemID) {
  PlaySound(Button_Sound);
  GameEconomy* eco = Catalogue();
  if (!eco) return;
  const PurchaseResult result = BuyStorePack(*eco, storeItemID - 1);
  if (result == PurchaseResult::CantAfford) SetShown(Cantbuypanelgems, true);
  if (result == PurchaseResult::Bought) {
    const InAppPack& pack = eco->storeItems[size_t(storeItemID - 1)];
    for (int id : pack.Characters) {
      if (id >= 1 && id <= int(eco->characters.size())) Setcharacetrinfo(id - 1);
    }
    for (int id : pack.Vehicles) {
      if (id >= 1 && id <= int(eco->vehicles.size())) SetItemInfo(id - 1);
    }
    SetShown(purchaseSuccessfulCongrats, true);
    Analytics::LogEvent("PurchaseEvents", "PurchaseSuccessful",
                        "StoreItem" + std::to_string(storeItemID));
  }
  LoadStatusBarData();
}
