/*
 * Times a whole race through the game's own command line, file opening and race entry points, then
 * reads the JSON report the run leaves behind. The benchmark clock covers the race alone: parsing,
 * opening, closing and reading the report happen while it is paused. The counters come from the
 * game and wall seconds in that report, not from the benchmark's clock.
 */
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

// A whole Simple level ridden headless by the demo driver, start to result screen, as the
// runner does it; `simulationSpeed` is game seconds per wall second of the whole run.
void BM_HeadlessSimpleLevel(benchmark::State& state) {
  fs::path dir = fs::temp_directory_path() / "ridgeflip-race-bench";
  fs::path report = dir / "report.json";
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The folder is both the data directory and the report's home, so clearing it keeps one run's
    // files from reaching the next.
    fs::remove_all(dir);
    CommandLineResult parsed = ParseCommandLine(
        {"--headless", "--seed", "1", "--data-dir", dir.string(), "--content-dir",
         (fs::path(RIDGEFLIP_SOURCE_DIR) / "content").string(), "--mode", "0", "--level",
         std::to_string(state.range(0)), "--autopilot", "--report", report.string()});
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
  // A ratio of sums, so longer runs weigh more: 120 game seconds in 4 wall seconds give 30.
  state.counters["simulationSpeed"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
  fs::remove_all(dir);
}
BENCHMARK(BM_HeadlessSimpleLevel)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
