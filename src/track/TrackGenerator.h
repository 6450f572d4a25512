#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"

namespace engine {
class GameObject;
}
class TrackSegment;

/// Builds a race scene's track from segment templates: a level's order text picks a start
/// segment, middle segments and an end segment, chained along each container's forward (+x)
/// with the gaps and height offsets each segment draws for the next one; a row of background
/// pieces goes behind.
class TrackGenerator final : public engine::Behaviour {
 public:
  TrackGenerator();

  /// One segment order per level; level n uses entry n - 1.
  std::vector<std::string> predefinedTrackOrders;
  /// One segment order per bonus track; bonus track n uses entry n - 1.
  std::vector<std::string> predefinedBonusTrackOrders;
  /// Every this many middle segments, the segment's checkpoint and coins are switched on.
  int segmentsbeforeEachCheckpoint = 1;
  /// Background pieces, chosen at random.
  std::vector<engine::Prefab> backgroundSegments;
  /// First segments.
  std::vector<engine::Prefab> startSegments;
  /// Middle segments of normal levels.
  std::vector<engine::Prefab> trackSegments;
  /// Middle segments of bonus tracks.
  std::vector<engine::Prefab> trackSegmentsBonus;
  /// Last segments (finish line).
  std::vector<engine::Prefab> endSegments;
  /// Middle segments per track of the random layout.
  int numberOfSegments = 10;
  /// One track is built at each container's position and rotation.
  std::vector<engine::GameObject*> trackContainers;
  /// 0-based order indices the authoring layouts use.
  int predefinedLevelLoad = 0;
  int BonusLevelPredefined = 0;

  /// The start and end segment of the last track built.
  TrackSegment* currentStartSegment = nullptr;
  TrackSegment* currentEndSegment = nullptr;
  /// Every start, middle and end segment of the normal track, in placement order.
  std::vector<engine::GameObject*> generatedTrackObjects;
  /// The same for a bonus track.
  std::vector<engine::GameObject*> generatedbonusTrackObjects;

  /// Builds level `levelNumber` (1-based). False when its order is faulty: the fault is logged
  /// with the level and entry, and the segments placed before it stay.
  bool GenerateTrackPredefinedAtRuntime(int levelNumber);
  /// Builds bonus track `LevelNo` (1-based); false as above.
  bool GenerateBonusTrackPredefinedAtRuntime(int LevelNo);
  /// Leaves one checkpoint shown, in the middle of the track, hides the fuel cans, and has the
  /// race controller mark it 0.5 s later.
  void CheckIfHasCheckPoint();
  /// Asks the race controller to mark the shown checkpoints on the progress bar.
  void enabelecheck();
  /// Re-creates the segments marked `resetOnCheckpoint` in their initial state.
  void ResetGeneratedTrackSegments();

  /// Authoring layouts.
  void GenerateTrack();
  bool GenerateTrackPredefined();
  bool GenerateBonusTrackPredefined();

 private:
  enum class Pick { ByEntry, RandomMiddle };
  enum class Sign { ToHud, Hide, Leave };
  struct Layout {
    std::string what;   // "level 3": names the track in the log
    std::string order;  // the order text
    const std::vector<engine::Prefab>* middles = nullptr;
    std::vector<engine::GameObject*>* output = nullptr;
    std::string rootName;
    Pick ends = Pick::ByEntry;
    bool middleZeroBased = false;
    Sign sign = Sign::Leave;
  };
  bool Build(const Layout& layout);
  engine::GameObject* Place(const engine::Prefab& prefab, engine::GameObject& container,
                            engine::Transform* parent, engine::Vec3 position, int& placement);
  void LayBackground(engine::GameObject& container, float lastX, float rowY, int& placement);
  void ShowFarBehind(engine::GameObject& row, engine::Vec3 origin);
};
