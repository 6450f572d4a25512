#pragma once

#include <string>
#include <vector>

#include "app/FrameTimes.h"
#include "app/RaceReport.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
class RaceWatch;

/// Follows every race of a run one after another (a script's, a campaign's): a watch for each
/// race scene loaded, and a report for each race once it is left or the run ends, in order.
class RaceSeries {
 public:
  /// Hooks into the world's scene loads and frames; lives as long as the world runs frames.
  explicit RaceSeries(engine::World& world);

  /// The race being ridden: its watch, or null between races.
  const RaceWatch* current() const { return watch_; }
  /// The mode, level and bonus of the race being ridden.
  int currentMode() const { return mode_; }
  int currentLevel() const { return level_; }
  bool currentBonus() const { return bonus_; }
  /// Races started so far.
  int started() const { return started_; }

  /// Ends the race being ridden (a timeout unless it ended), at the end of the run.
  void Close();
  /// One object per race, in order, as a JSON array.
  std::string ReportsJson() const;

 private:
  void SceneLoaded(int index);
  void EndRace(RaceOutcome unended);

  engine::World& world_;
  engine::GameObject* watchObject_ = nullptr;
  RaceWatch* watch_ = nullptr;
  int mode_ = 0, level_ = 0;
  bool bonus_ = false;
  int started_ = 0;
  double startTime_ = 0, startWall_ = 0, cpuMark_ = 0;
  long long startFrames_ = 0, startSteps_ = 0;
  FrameTimes cpuMs_;
  // Each race's report as JSON text: a long session keeps hundreds.
  std::vector<std::string> reports_;
};

