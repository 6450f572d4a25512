// Frame time of the sandbox scene at 1280×720.
//
// Software renderer, headless (drawing every frame):
//   ridgeflip_bench --benchmark_filter=Software
// OpenGL through Mesa's software rasteriser in a virtual X server, held to two cores:
//   xvfb-run -s "-screen 0 1280x720x24" taskset -c 0,1 env LP_NUM_THREADS=2
//     ridgeflip_bench --benchmark_filter=Window      (one command line)
// (the window benchmark is skipped when there is no display).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Display.h"
#include "platform/render/GeneratedArt.h"
#include "platform/render/RenderPass.h"
#include "scenes/SandboxScene.h"

using namespace engine;

namespace {

void RunFrames(benchmark::State& state, DisplayOptions options) {
  Log::SetQuiet(true);
  std::string error;
  auto display = Display::Create(options, &error);
  if (!display) {
    state.SkipWithError(error.c_str());
    return;
  }
  AddGeneratedArt(display->pictures());
  World world(std::make_unique<VirtualClock>());
  RenderPass pass(world, *display);
  BuildSandboxScene(world);
  for (int i = 0; i < 30; ++i) world.Frame();  // fonts, glyphs, first particles

  std::vector<double> ms;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    display->PumpEvents();
    world.Frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["draw_calls"] = display->painter().drawCallsLastFrame();
  state.counters["renderers"] = pass.renderersDrawn();
  state.SetLabel(display->rendererName());
}

void BM_SandboxFrameSoftware(benchmark::State& state) {
  DisplayOptions options;
  options.headless = true;
  options.drawEveryFrame = true;
  RunFrames(state, options);
}

void BM_SandboxFrameWindow(benchmark::State& state) {
  DisplayOptions options;
  options.vsync = false;
  options.targetFrameRate = 0;
  RunFrames(state, options);
}

}  // namespace

// 900 frames: the camera pans across the whole scene, through a lightning flash or two.
BENCHMARK(BM_SandboxFrameSoftware)->Iterations(900)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SandboxFrameWindow)->Iterations(900)->Unit(benchmark::kMillisecond)->UseRealTime();
