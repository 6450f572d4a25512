#include "app/Runs.h"

#include <cstdio>

#include "app/GameLoop.h"
#include "platform/core/World.h"
#include "scenes/MenuScene.h"
#include "scenes/SandboxPanel.h"
#include "scenes/SandboxScene.h"

namespace {

GameLoopOptions LoopOptionsFor(const CommandLine& options, GameFiles& files) {
  GameLoopOptions loop;
  loop.headless = options.headless;
  loop.screenshot = options.screenshot;
  loop.atSeconds = options.at.value_or(0);
  loop.adFill = options.ads;
  loop.catalogue = files.catalogue.get();
  // A headless run with nothing to capture would never end.
  if (options.headless && options.screenshot.empty()) loop.maxSeconds = 10;
  return loop;
}

std::unique_ptr<GameLoop> OpenLoop(const GameLoopOptions& options) {
  std::string error;
  std::unique_ptr<GameLoop> loop = GameLoop::Open(options, &error);
  if (!loop) std::fprintf(stderr, "ridgeflip: %s\n", error.c_str());
  return loop;
}

}  // namespace

int RunSandbox(const CommandLine& options, GameFiles& files) {
  GameLoopOptions loopOptions = LoopOptionsFor(options, files);
  loopOptions.title = "Ridgeflip sandbox";
  auto loop = OpenLoop(loopOptions);
  if (!loop) return 1;
  BuildSandboxScene(loop->world());
  BuildSandboxPanel(loop->world());
  return loop->Run();
}

int RunGame(const CommandLine& options, GameFiles& files) {
  auto loop = OpenLoop(LoopOptionsFor(options, files));
  if (!loop) return 1;
  GameEconomy* catalogue = files.catalogue.get();
  loop->world().scenes().Register(0, "Menu",
                                  [catalogue](engine::World& w) { BuildMenuScene(w, catalogue); });
  loop->world().scenes().LoadScene(0);
  return loop->Run();
}
