#pragma once

#include <string>

/// The energy gauge's fill, 0 to 1 (8 points fill it).
float EnergyFill(int energyBar);

/// The countdown to the next energy point, "MM:SS" of 1200 seconds minus the whole seconds
/// accumulated; empty when the energy is full.
std::string EnergyCountdownText(int energyBar, double previousEnergyRefillTime);
