#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameFiles.h"
#include "app/LaunchTime.h"
#include "app/Runs.h"
#include "app/Version.h"
#include "data/EconomyManager.h"
#include "data/GameDataInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/device/DurableFile.h"
#include "platform/device/LocalClock.h"
#include "platform/device/Paths.h"

namespace {

// The exit status of a run whose progress could not all be written.
constexpr int kUnsavedStatus = 3;

// Loads the save file (a first run creates it) through the progress store, as the game does at
// start, and prints what it holds.
int PrintInfo(GameFiles& files) {
  engine::World world;
  {
    engine::World::BuildScope scope(world);
    auto* store = world.CreateObject("EconomyManager")->AddComponent<EconomyManager>();
    // Loading asserts Game_Eco, so the catalogue must be in place before the store's Awake runs.
    store->Game_Eco = files.catalogue.get();
  }
  std::printf("%s\n", GameDataInfo(*EconomyManager::instance).dump(2).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  MarkLaunch();
  CommandLineResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "ridgeflip: %s\n", parsed.error.c_str());
    return 2;
  }
  const CommandLine& options = parsed.options;
  if (options.help) {
    std::fputs(CommandLineHelp().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("ridgeflip %s\n", GameVersion());
    return 0;
  }
  engine::Random::InitState(options.seed ? *options.seed : std::random_device{}());
  if (options.now) engine::LocalClock::SetOverride(*options.now);

  GameFiles files;
  if (std::string error = OpenGameFiles(options, files); !error.empty()) {
    std::fprintf(stderr, "ridgeflip: %s\n", error.c_str());
    return 1;
  }
  int status = 1;
  if (options.info) {
    status = PrintInfo(files);
  } else if (options.campaign) {
    status = RunCampaign(options, files);
  } else if (options.mode) {
    status = RunRace(options, files);
  } else if (options.sandbox) {
    status = RunSandbox(options, files);
  } else {
    status = RunGame(options, files);
  }
  // Written in the background until the run's end: only now is it known what stayed unsaved.
  const std::string unsaved =
      engine::DurableFile::Unsaved(engine::Paths::PersistentDataPath());
  if (!unsaved.empty()) {
    std::fprintf(stderr, "ridgeflip: progress can't be saved: %s\n", unsaved.c_str());
    if (status == 0) status = kUnsavedStatus;
  }
  CloseGameFiles();
  return status;
}
