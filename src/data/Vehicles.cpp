#include "data/Vehicles.h"

#include "data/EconomyManager.h"
#include "data/SaveFileTags.h"
#include "data/SaveValueText.h"

void Vehicles::SetUnlocked(bool value) {
  unlocked = value;
  if (EconomyManager::instance) {
    EconomyManager::instance->SaveAttributeValueById(
        SaveFileTags::VehiclesRoot, SaveFileTags::Vehicle, id, SaveFileTags::unlocked,
        SaveValueText::Bool(value));
  }
}

void Vehicles::SetEquipped(bool value) {
  equipped = value;
  if (EconomyManager::instance) {
    EconomyManager::instance->SaveAttributeValueById(
        SaveFileTags::VehiclesRoot, SaveFileTags::Vehicle, id, SaveFileTags::equipped,
        SaveValueText::Bool(value));
  }
}
