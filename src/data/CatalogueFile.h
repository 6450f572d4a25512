#pragma once

#include <filesystem>

#include "data/GameEconomy.h"

/// Limits the menus and unlock counters are built for.
inline constexpr size_t kMaxVehicles = 10;
inline constexpr size_t kMaxCharacters = 10;
inline constexpr size_t kMaxLevelsPerMode = 30;

/// "catalogue.json" in the content folder.
std::filesystem::path CatalogueFilePath();

/// Reads and checks the catalogue. Throws `engine::ContentError` naming the file, the JSON path
/// and the fault when anything is missing, mistyped, out of range or inconsistent.
GameEconomy ReadCatalogue(const std::filesystem::path& file);
