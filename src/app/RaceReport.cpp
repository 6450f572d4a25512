#include "app/RaceReport.h"

#include <cstdio>
#include <fstream>

const char* RaceOutcomeName(RaceOutcome outcome) {
  switch (outcome) {
    case RaceOutcome::Finished:
      return "finished";
    case RaceOutcome::Failed:
      return "failed";
    case RaceOutcome::Timeout:
      break;
  }
  return "timeout";
}

nlohmann::json RaceReport::ToJson() const {
  nlohmann::json j;
  j["outcome"] = RaceOutcomeName(outcome);
  j["mode"] = mode;
  j["level"] = level;
  j["bonus"] = bonus;
  j["vehicle"] = vehicle;
  j["character"] = character;
  j["finished"] = finished;
  j["crashes"] = crashes;
  j["bailouts"] = bailouts;
  j["revivals"] = revivals;
  j["gameplayTimer"] = gameplayTimer;
  j["gameSeconds"] = gameSeconds;
  j["frames"] = frames;
  j["fixedSteps"] = fixedSteps;
  j["stars"] = stars;
  j["coinsCollected"] = coinsCollected;
  j["stuntScore"] = stuntScore;
  j["frontflipScore"] = frontflipScore;
  j["backflipScore"] = backflipScore;
  j["timeCompleteCoins"] = timeCompleteCoins;
  j["rewardedCoins"] = rewardedCoins;
  j["coinBalance"] = coinBalance;
  j["trackDistance"] = trackDistance;
  j["progress"] = progress;
  j["wallSeconds"] = wallSeconds;
  j["simulationSpeed"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
  j["frameCpuMs"] = {{"median", frameCpuMs.Percentile(0.5)},
                     {"p99", frameCpuMs.Percentile(0.99)}};
  return j;
}

bool WriteRaceReport(const RaceReport& report, const std::string& path, std::string* error) {
  return WriteReportText(report.ToJson().dump(), path, error);
}

bool WriteReportText(const std::string& body, const std::string& path, std::string* error) {
  std::string text = body + "\n";
  if (path == "-") {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    if (error) *error = "cannot write the report to '" + path + "'";
    return false;
  }
  return true;
}
