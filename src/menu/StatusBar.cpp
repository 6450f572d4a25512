// The status bar: coins, gems, the energy gauge with its countdown, and the energy refill.
#include <string>

#include "data/EconomyManager.h"
#include "data/EnergyDisplay.h"
#include "data/GameEconomy.h"
#include "menu/MainMenuController.h"
#include "menu/MenuObjects.h"
#include "menu/StatusBarPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

using namespace engine;

void MainMenuController::LoadStatusBarData() {
  if (energybarFill) energybarFill->fillAmount = EnergyFill(EconomyManager::energyBar);
  GameEconomy* eco = Catalogue();
  if (!eco) return;
  for (Text* t : softCurrencyText) t->text = std::to_string(eco->userstats.User_Coins());
  for (Text* t : hardCurrencyText) t->text = std::to_string(eco->userstats.User_Gems());
}

void MainMenuController::FixedUpdate() {
  if (energyRefillTimeLeftText) {
    energyRefillTimeLeftText->text =
        EnergyCountdownText(EconomyManager::energyBar, EconomyManager::previousEnergyRefillTime);
  }
}

void MainMenuController::BuyEnergyUsingHardCurrency() {
  PlaySound(Button_Sound);
  GameEconomy* eco = Catalogue();
  if (!eco) return;
  if (eco->userstats.User_Gems() < 1) {
    SetShown(insufficientDiamondsPanel, true);
    return;
  }
  if (EconomyManager::IsEnergyFull()) return;
  eco->userstats.SetUser_Gems(eco->userstats.User_Gems() - 1);
  EconomyManager::RefillEnergy();
  SetShown(insufficientEnergyPanel, false);
  SetShown(EnergyRefilledPanel, true);
  LoadStatusBarData();
  if (EconomyManager::instance) {
    EconomyManager::instance->SaveAttributeValue("UserStats", "Gems", "value",
                                                 std::to_string(eco->userstats.User_Gems()));
  }
}

void MainMenuController::CloseEnergyPanels() {
  PlaySound(Button_Sound);
  SetShown(insufficientDiamondsPanel, false);
  SetShown(insufficientEnergyPanel, false);
  SetShown(EnergyRefilledPanel, false);
}

void StatusBarPanel::OnEnable() {
  if (MainMenuController::instance) MainMenuController::instance->LoadStatusBarData();
}
