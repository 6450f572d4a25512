#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// The root of every track segment template: how the next segment attaches to it, and the
/// segment's checkpoint, coins and fuel.
class TrackSegment final : public engine::Component {
 public:
  /// 1-based position of this segment's template in its generator list; re-creates it on reset.
  int segmentID = 0;
  /// Length along the track, metres (read for background pieces).
  float segmentLength = 0;
  /// Where the next segment attaches.
  engine::Transform* segmentEndPoint = nullptr;
  /// The checkpoint gate; kept inactive in the template.
  engine::GameObject* checkPointObject = nullptr;
  /// The group of coins; kept inactive in the template.
  engine::GameObject* coinsContainer = nullptr;
  /// The fuel can.
  engine::GameObject* fuelContainer = nullptr;
  /// Gap to the next segment, metres, drawn uniformly from [x, y].
  engine::Vec2 nextSegmentDistanceMinMax{0, 75};
  /// Vertical offset of the next segment, metres, drawn uniformly from [x, y].
  engine::Vec2 nextSegmentHeightMinMax{-50, 50};
  /// Start segments: the height of the background row.
  engine::Transform* startSegmentBGHeightReference = nullptr;
  /// Start segments: the sign that shows the level number.
  engine::GameObject* startSegLevelNumberTextRef = nullptr;
  /// Re-create this segment from its template when the rider returns to a checkpoint.
  bool resetOnCheckpoint = false;
  /// Name fragments by which `getRef` finds the coin group, checkpoint and end point.
  std::string coinsNameRef, checkPointNameRef, endpointNameRef;
  /// The generator switched this segment's checkpoint on.
  bool isCheckpointEnabled = false;
  /// The fuel can `AddFuel` places.
  engine::Prefab instantFuelTank;
  /// Distance along the segment from the checkpoint to a fuel can placed by `AddFuel`, metres.
  float xOffsetCheckpoint = 5;

  /// Fills the coin group, checkpoint and end point from the descendants' names (later matches
  /// win) and deactivates the first two.
  void getRef();
  /// Places `instantFuelTank` on the terrain child, `xOffsetCheckpoint` past the checkpoint.
  void AddFuel();

  /// The child that carries the segment's terrain art; `AddFuel` parents the can to it.
  static constexpr const char* kTerrainChildName = "Terrain";
};
