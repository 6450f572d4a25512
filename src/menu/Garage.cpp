// The garage: the vehicle and character showcases, buying and equipping.
#include "menu/MainMenuController.h"

void MainMenuController::SetItemInfo(int) {}
void MainMenuController::Setcharacetrinfo(int) {}
void MainMenuController::NextItem() {}
void MainMenuController::PreviousItem() {}
void MainMenuController::NextItemForCharacters() {}
void MainMenuController::PreviousItemorCharacters() {}
void MainMenuController::characterchange(int) {}
void MainMenuController::ShowBuyConfirmationVehicle(int) {}
void MainMenuController::ShowBuyConfirmationCharacter(int) {}
void MainMenuController::VehicleBuyConfirmationOK() {}
void MainMenuController::CharacterbuyConfirmationOK() {}
void MainMenuController::VehicleBuyConfirmationCancel() {}
void MainMenuController::CharacterBuyConfirmationCancel() {}
void MainMenuController::BuyVehicleWithSoftCurrency() {}
void MainMenuController::BuyVehicleWithHardCurrency() {}
void MainMenuController::BuyCharacterWithSoftCurrency() {}
void MainMenuController::BuyCharacterWithHardCurrency() {}
void MainMenuController::CantBuyPanelCoinsOK() {}
void MainMenuController::CantBuyPanelGemsOK() {}
void MainMenuController::EquipVehicleItemButtonClicked() {}
void MainMenuController::equipCharacterItembuttonclicked() {}
void MainMenuController::PurchaseUsingGems(int) {}
