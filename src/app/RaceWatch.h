#pragma once

#include <optional>

#include "app/RaceReport.h"
#include "platform/core/Behaviour.h"

/// Follows a scripted race: counts crashes and bail-outs and decides when the race has ended, at
/// the result screen or at a failure that offers nothing to go on with (a revive offer does).
class RaceWatch final : public engine::Behaviour {
 public:
  /// Game seconds a crash waits for a revive offer, or a finish for the level's completion,
  /// before the race counts as failed.
  static constexpr double kOfferWaitSeconds = 5;

  void Update() override;

  /// The outcome once the race has ended, else empty.
  std::optional<RaceOutcome> outcome() const { return outcome_; }
  /// Fills the race's part of `report` (outcome aside) from the current race.
  void Fill(RaceReport& report) const;

 private:
  std::optional<RaceOutcome> outcome_;
  bool wasCrashed = false, wasEjected = false;
  double crashedAt = 0;
  std::optional<double> finishAt;
  int crashes = 0, bailouts = 0;
};
