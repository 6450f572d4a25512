#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/DurableFile.h"
#include "platform/device/Settings.h"

namespace {

namespace fs = std::filesystem;

// A settings store of `keys` int keys in a fresh folder. Opening and writing it should grow
// with the count of keys, not its square: compare the time per key across the counts
// (complexity shown as N or NlgN).
class BenchStore {
 public:
  explicit BenchStore(int keys) {
    std::string pattern = (fs::temp_directory_path() / "ridgeflip-bench-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    engine::Log::SetQuiet(true);
    std::string text = "{";
    for (int i = 0; i < keys; ++i) {
      text += (i ? ", \"key" : "\"key") + std::to_string(i) + "\": " + std::to_string(i);
    }
    engine::DurableFile::Write(folder / "settings.json", text + "}");
  }
  ~BenchStore() {
    engine::Settings::Close();
    fs::remove_all(folder);
  }
  fs::path folder;
};

void SettingsOpen(benchmark::State& state) {
  BenchStore bench(int(state.range(0)));
  for (auto _ : state) engine::Settings::Open(bench.folder);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(SettingsOpen)
    ->RangeMultiplier(10)
    ->Range(2000, 200000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// One change written through: the whole store goes to disk.
void SettingsWrite(benchmark::State& state) {
  BenchStore bench(int(state.range(0)));
  engine::Settings::Open(bench.folder);
  int value = 0;
  for (auto _ : state) engine::Settings::SetInt("key0", ++value);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(SettingsWrite)
    ->RangeMultiplier(10)
    ->Range(2000, 200000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
