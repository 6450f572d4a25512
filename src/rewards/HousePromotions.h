#pragma once

#include <string>
#include <vector>

struct GameEconomy;

/// The texts of our house ads: one for each garage vehicle and rider on sale for coins.
std::vector<std::string> HousePromotions(const GameEconomy& catalogue);
