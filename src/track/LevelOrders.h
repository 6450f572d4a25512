#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// A race scene's level orders, as content/levels/scene<N>.json holds them: what its track
/// generator builds from.
struct LevelOrders {
  /// Every this many middle segments the building switches a checkpoint and coins on.
  int segmentsbeforeEachCheckpoint = 1;
  /// One segment order per level ("1,4,4,2,7,1"); level n uses entry n - 1.
  std::vector<std::string> predefinedTrackOrders;
  /// One segment order per bonus track.
  std::vector<std::string> predefinedBonusTrackOrders;
};

/// The file of a race scene's orders: content/levels/scene<N>.json.
std::filesystem::path LevelOrdersFile(const std::filesystem::path& contentDir, int scene);
/// Reads the file's values (their types only; `TrackContent` checks the orders against the
/// segment lists). Throws `engine::ContentError`.
LevelOrders ReadLevelOrders(const std::filesystem::path& file);
/// The file's text, in its own layout (one order a line).
std::string LevelOrdersText(const LevelOrders& orders);
