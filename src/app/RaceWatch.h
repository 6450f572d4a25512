#pragma once

#include <optional>

#include "app/RaceReport.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class GameManager;

/// Follows a scripted race: counts crashes and bail-outs and decides when the race has ended, at
/// the result screen, at a failure that offers nothing to go on with (a revive offer does), or
/// when the race is left unfinished (a restart, the way to the menu).
class RaceWatch final : public engine::Behaviour {
 public:
  /// Game seconds a crash waits for a revive offer, or a finish for the level's completion,
  /// before the race counts as failed.
  static constexpr double kOfferWaitSeconds = 5;

  void Update() override;

  /// The outcome once the race has ended, else empty.
  std::optional<RaceOutcome> outcome() const { return outcome_; }
  /// The race's part of the report (outcome aside), as last seen: once the race has been left,
  /// its scene is gone.
  RaceReport Report() const;

 private:
  std::optional<RaceOutcome> Decide(GameManager& gm);
  void See(GameManager& gm);

  std::optional<RaceOutcome> outcome_;
  engine::Handle<GameManager> race_;
  bool raceSeen_ = false;
  RaceReport seen_;
  bool wasCrashed = false, wasEjected = false;
  double crashedAt = 0;
  std::optional<double> finishAt;
  int crashes = 0, bailouts = 0;
};
