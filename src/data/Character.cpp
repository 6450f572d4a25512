/*
 * Each setter changes the field first and then has the EconomyManager write that one attribute,
 * found by the rider's id. Without a store, or while it is loading, only the value in memory
 * changes.
 */
#include "data/Character.h"

#include "data/EconomyManager.h"
#include "data/SaveFileTags.h"
#include "data/SaveValueText.h"

void Character::SetEquipped(bool value) {
  equipped = value;
  if (EconomyManager::instance) {
    EconomyManager::instance->SaveAttributeValueById(
        SaveFileTags::CharactersRoot, SaveFileTags::Character, id, SaveFileTags::equipped,
        SaveValueText::Bool(value));
  }
}

void Character::SetUnlocked(bool value) {
  unlocked = value;
  if (EconomyManager::instance) {
    EconomyManager::instance->SaveAttributeValueById(
        SaveFileTags::CharactersRoot, SaveFileTags::Character, id, SaveFileTags::unlocked,
        SaveValueText::Bool(value));
  }
}
