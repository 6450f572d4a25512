#pragma once

#include <memory>
#include <string>

#include "platform/core/Prefab.h"
#include "track/SegmentDescription.h"
#include "track/SegmentFile.h"

/// Turns authored segment descriptions into templates: the ground (edge chains tagged with
/// their surface, filled terrain), the end point, the checkpoint gate, coins, fuel can, start
/// line, background height, level sign and finish gate, and the track objects with their
/// components wired by name.
class SegmentBuilder {
 public:
  explicit SegmentBuilder(std::shared_ptr<const EffectDescriptions> effects);

  /// The template of `segment`; `segmentID` is its 1-based position in its list.
  engine::Prefab Template(std::shared_ptr<const SegmentDescription> segment, int segmentID) const;
  /// The template of a named effect (an empty template for an unknown name).
  engine::Prefab Effect(const std::string& name) const;
  /// The fuel can `TrackSegment::AddFuel` places; its inner trigger is named "fuelRefill".
  static engine::Prefab FuelCan();

  /// Names of the parts the builder makes.
  static constexpr const char* kCheckpointName = "CheckPoint";
  static constexpr const char* kCoinsName = "Coins";
  static constexpr const char* kEndPointName = "EndPoint";
  static constexpr const char* kStartLineName = "StartLine";
  static constexpr const char* kFinishGateName = "FinishGate";
  static constexpr const char* kFinishVolumeName = "Finish";
  static constexpr const char* kSpawnPointName = "SpawnPoint";

 private:
  std::shared_ptr<const EffectDescriptions> effects_;
};
