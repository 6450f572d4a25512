#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "app/FrameTimes.h"

/// How a scripted race ended.
enum class RaceOutcome { Finished, Failed, Timeout };

/// What a scripted race reports when it ends: the choice it was started with, what happened in
/// it and how fast it ran.
struct RaceReport {
  RaceOutcome outcome = RaceOutcome::Timeout;
  int mode = 0;
  int level = 1;
  bool bonus = false;
  int vehicle = 0;
  int character = 0;
  bool finished = false;
  int crashes = 0;
  int bailouts = 0;
  int revivals = 0;
  float gameplayTimer = 0;  // seconds
  double gameSeconds = 0;
  long long frames = 0;
  long long fixedSteps = 0;
  int stars = 0;
  int coinsCollected = 0;
  int stuntScore = 0;
  int frontflipScore = 0;
  int backflipScore = 0;
  int timeCompleteCoins = 0;
  int rewardedCoins = 0;
  int coinBalance = 0;
  float trackDistance = 0;  // metres
  float progress = 0;       // 0 at the start line, 1 at the end point
  double wallSeconds = 0;
  FrameTimes frameCpuMs;

  /// The report as one JSON object; `simulationSpeed` is game seconds per wall second and
  /// `frameCpuMs` the median and 99th percentile of the frames' CPU milliseconds.
  nlohmann::json ToJson() const;
};

/// The report's name for an outcome.
const char* RaceOutcomeName(RaceOutcome outcome);

/// Writes `report` to `path` ("-": stdout) as one line of JSON; false with `error` set when the
/// file cannot be written.
bool WriteRaceReport(const RaceReport& report, const std::string& path, std::string* error);
/// Writes `text` and a line end to `path` ("-": stdout); false with `error` set when the file
/// cannot be written.
bool WriteReportText(const std::string& text, const std::string& path, std::string* error);
