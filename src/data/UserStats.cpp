#include "data/UserStats.h"

#include <algorithm>

#include "data/EconomyManager.h"
#include "data/SaturatingSum.h"
#include "data/SaveFileTags.h"
#include "data/SaveValueText.h"

namespace {

void WriteThrough(const char* element, int value) {
  if (!EconomyManager::instance) return;
  EconomyManager::instance->SaveAttributeValue(SaveFileTags::UserStatsRoot, element,
                                               SaveFileTags::value, SaveValueText::Int(value));
}

}  // namespace

void UserStats::SetUser_Expericence(int value) {
  user_Expericence = value;
  WriteThrough(SaveFileTags::Exp, value);
}

void UserStats::SetUser_Level(int value) {
  user_Level = value;
  WriteThrough(SaveFileTags::Level, value);
}

void UserStats::SetUser_Coins(int value) {
  user_Coins = value;
  WriteThrough(SaveFileTags::SoftCurrency, value);
}

void UserStats::AddUser_Coins(int amount) {
  SetUser_Coins(std::max(SaturatingSum(user_Coins, amount), 0));
}

void UserStats::SetUser_Stars(int value) {
  user_Stars = value;
  WriteThrough(SaveFileTags::Stars, value);
}

void UserStats::SetUser_Gems(int value) {
  user_Gems = value;
  WriteThrough(SaveFileTags::HardCurrency, value);
}

void UserStats::AddUser_Gems(int amount) {
  SetUser_Gems(std::max(SaturatingSum(user_Gems, amount), 0));
}

void UserStats::SetUser_Current_Vehicle(int value) {
  user_Current_Vehicle = value;
  WriteThrough(SaveFileTags::CurrentVehicle, value);
}

void UserStats::SetUser_Current_Character(int value) {
  user_Current_Character = value;
  WriteThrough(SaveFileTags::CurrentCharacter, value);
}
