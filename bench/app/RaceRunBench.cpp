#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameFiles.h"
#include "app/Runs.h"
#include "platform/core/Random.h"

namespace fs = std::filesystem;

namespace {

// A whole level ridden headless by the demo driver, start to result screen, as the runner does
// it; `simulationSpeed` is game seconds per wall second of the race (its report's figure).
// Arguments: mode (0 Simple, 1 Challange, 2 Multiplayer) and level. Run it pinned to one core
// (taskset -c N); the median of the repetitions is the figure to quote.
void BM_HeadlessRace(benchmark::State& state) {
  fs::path dir = fs::temp_directory_path() / "ridgeflip-race-bench";
  fs::path report = dir / "report.json";
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(dir);
    CommandLineResult parsed = ParseCommandLine(
        {"--headless", "--seed", "1", "--data-dir", dir.string(), "--content-dir",
         (fs::path(RIDGEFLIP_SOURCE_DIR) / "content").string(), "--mode",
         std::to_string(state.range(0)), "--level", std::to_string(state.range(1)), "--autopilot",
         "--report", report.string()});
    engine::Random::InitState(1);
    GameFiles files;
    if (!OpenGameFiles(parsed.options, files).empty()) {
      state.SkipWithError("cannot open the game files");
      break;
    }
    state.ResumeTiming();
    RunRace(parsed.options, files);
    state.PauseTiming();
    CloseGameFiles();
    std::ifstream in(report);
    nlohmann::json r = nlohmann::json::parse(in);
    gameSeconds += r["gameSeconds"].get<double>();
    wallSeconds += r["wallSeconds"].get<double>();
    state.ResumeTiming();
  }
  state.counters["gameSeconds"] = gameSeconds / double(state.iterations());
  state.counters["simulationSpeed"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
  fs::remove_all(dir);
}
// Simple 3 (a short level: the vehicle's own cost), Simple 10, and the slowest of each mode:
// Simple 30 and Multiplayer 26 (long levels full of planks and boxes, each ending in a crash),
// Challange 20 (a crash early on, then the rider's ragdoll until the race is called off).
BENCHMARK(BM_HeadlessRace)
    ->ArgNames({"mode", "level"})
    ->Args({0, 3})
    ->Args({0, 10})
    ->Args({0, 30})
    ->Args({1, 20})
    ->Args({2, 26})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
