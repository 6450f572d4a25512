#include "app/RaceSeries.h"

#include <chrono>

#include "app/FrameTimes.h"
#include "app/RaceWatch.h"
#include "menu/MainMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "race/GameManager.h"
#include "scenes/RaceScene.h"

using namespace engine;

namespace {


double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool IsRaceScene(int index) {
  return index == kSimpleRaceScene || index == kChallengeRaceScene || index == kBonusRaceScene;
}

}  // namespace

RaceSeries::RaceSeries(World& world) : world_(world) {
  auto before = std::move(world.scenes().sceneLoaded);
  world.scenes().sceneLoaded = [this, before](int index) {
    if (before) before(index);
    SceneLoaded(index);
  };
  // Each frame's CPU time, from the end of one frame to the end of the next.
  cpuMark_ = ThreadCpuMs();
  world.AddFrameHook(FramePhase::FrameEnd, [this] {
    double now = ThreadCpuMs();
    if (watch_) cpuMs_.Add(now - cpuMark_);
    cpuMark_ = now;
  });
}

void RaceSeries::SceneLoaded(int index) {
  // Whatever was being ridden has been left: the watch saw its last frame of it.
  EndRace(RaceOutcome::Failed);
  if (!IsRaceScene(index)) return;
  World::BuildScope scope(world_);
  watchObject_ = world_.CreateObject("RaceWatch");
  world_.DontDestroyOnLoad(watchObject_);
  watch_ = watchObject_->AddComponent<RaceWatch>();
  GameManager* gm = GameManager::instance;
  bonus_ = gm ? gm->levelModes == LevelType::BonusLevel : index == kBonusRaceScene;
  mode_ = MainMenuController::modeType;
  level_ = gm ? gm->currentLevel : 0;
  ++started_;
  startTime_ = Time::time();
  startWall_ = WallSeconds();
  startFrames_ = Time::frameCount();
  startSteps_ = Time::fixedStepCount();
  cpuMs_ = FrameTimes();
}

void RaceSeries::EndRace(RaceOutcome unended) {
  if (!watch_) return;
  RaceReport report = watch_->Report();
  report.outcome = watch_->outcome().value_or(unended);
  report.mode = mode_;
  report.bonus = bonus_;
  report.gameSeconds = Time::time() - startTime_;
  report.frames = Time::frameCount() - startFrames_;
  report.fixedSteps = Time::fixedStepCount() - startSteps_;
  report.wallSeconds = WallSeconds() - startWall_;
  report.frameCpuMs = cpuMs_;
  Log::Line(std::string("race ended: ") + RaceOutcomeName(report.outcome));
  reports_.push_back(report.ToJson().dump());
  world_.Destroy(watchObject_);
  watchObject_ = nullptr;
  watch_ = nullptr;
}

void RaceSeries::Close() {
  EndRace(RaceOutcome::Timeout);
}

std::string RaceSeries::ReportsJson() const {
  std::string text = "[";
  for (const std::string& report : reports_) text += (text.size() > 1 ? "," : "") + report;
  return text + "]";
}

