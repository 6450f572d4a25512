#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Prefab.h"
#include "track/LevelOrders.h"
#include "track/SegmentDescription.h"
#include "track/SegmentFile.h"

class TrackGenerator;

/// The authored tracks: the segment lists of content/tracks/segments.json with every segment
/// and effect they name, and the level orders of the three race scenes in content/levels.
/// Everything is checked when it loads.
class TrackContent {
 public:
  /// Race scenes 1 (Simple), 2 (Challange and Multiplayer) and 3 (bonus levels).
  static constexpr int kFirstRaceScene = 1;
  static constexpr int kLastRaceScene = 3;
  /// Levels per scene and bonus tracks of the bonus scene.
  static constexpr size_t kLevelsPerScene = 30;
  static constexpr size_t kBonusTracks = 5;

  /// Loads and checks everything under `contentDir`. The segment list's entries name files
  /// inside content/tracks. Throws `engine::ContentError` naming the file, the JSON path and the
  /// fault (for an order: its level and entry; in a listed file: also the entry naming it).
  static TrackContent Load(const std::filesystem::path& contentDir);

  /// Fills a race scene's generator: the template lists and the scene's orders.
  void Configure(TrackGenerator& generator, int scene) const;
  /// A race scene's orders.
  const LevelOrders& Orders(int scene) const;
  /// The descriptions of one list, in list order.
  const std::vector<std::shared_ptr<const SegmentDescription>>& Segments(SegmentKind kind) const;
  /// The templates of one list, in list order (segment IDs are positions from 1).
  std::vector<engine::Prefab> Templates(SegmentKind kind) const;
  /// Checks a scene's orders against the segment lists: every entry a segment number of its
  /// list, a start and an end segment. Throws `engine::ContentError` at `file`.
  void CheckOrders(const LevelOrders& orders, int scene, const std::filesystem::path& file) const;

 private:
  std::array<std::vector<std::shared_ptr<const SegmentDescription>>, 5> segments_;
  std::shared_ptr<const EffectDescriptions> effects_;
  std::array<LevelOrders, 3> orders_;
};
