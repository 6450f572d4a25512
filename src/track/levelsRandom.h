#pragma once

#include <string>

#include "platform/core/Behaviour.h"

struct GameEconomy;

/// A design-time helper next to a track generator: writes random segment orders for a range
/// of levels, and the same flip requirements and time multiplier into a range of Challange
/// records of the catalogue.
class levelsRandom final : public engine::Behaviour {
 public:
  /// Middle segment numbers are drawn from `min` up to `max` - 1 (`min` when they are equal).
  int min = 0;
  int max = 0;
  /// Middle segments in each order, unless `randomGenerate`.
  int totalNumbersToGenerate = 0;
  /// The order text being built; the last one afterwards.
  std::string levelsGanerate;
  /// Draws each order's count of middle segments, 0 to the generator's count minus one.
  bool randomGenerate = false;
  /// Positions filled: `startinglevels` up to `endingLevels` - 1 (0-based).
  int startinglevels = 0;
  int endingLevels = 1;
  /// The catalogue whose Challange records `SetEconomy` fills.
  GameEconomy* Game_Eco = nullptr;
  /// Front- and back-flip stunt points required (200 a flip), and the time multiplier.
  int frontFlipSet = 0;
  int backFlipSet = 0;
  int timeOffsetMultiplier = 0;

  /// Fills the `predefinedTrackOrders` of the track generator on this object.
  void GenerateLevel();
  /// Fills the Challange records at the same positions.
  void SetEconomy();
};
