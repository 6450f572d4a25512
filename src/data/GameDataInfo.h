#pragma once

#include <nlohmann/json.hpp>

class EconomyManager;

/// The facts `--info` prints: folders and save file (as `engine::PathText`), balances, selection
/// (0-based), the three unlock counters and every key of the settings store with its value.
nlohmann::ordered_json GameDataInfo(const EconomyManager& store);
