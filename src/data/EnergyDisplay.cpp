#include "data/EnergyDisplay.h"

#include <cstdio>

#include "data/EconomyManager.h"

float EnergyFill(int energyBar) {
  return float(energyBar) / float(EconomyManager::kEnergyCapacity);
}

std::string EnergyCountdownText(int energyBar, double previousEnergyRefillTime) {
  if (energyBar > EconomyManager::kEnergyCapacity - 1) return "";
  const int left = int(EconomyManager::kEnergyRefillSeconds) - int(previousEnergyRefillTime);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", left / 60, left % 60);
  return text;
}
