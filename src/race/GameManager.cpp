#include "race/GameManager.h"

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "data/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/device/Settings.h"
#include "platform/ui/Slider.h"
#include "race/Checkpoint.h"
#include "race/UIController.h"
#include "track/TrackGenerator.h"
#include "track/TrackSegment.h"
#include "vehicle/Motorcycle_Controller.h"

using namespace engine;

GameManager* GameManager::instance = nullptr;
int GameManager::LevelsPlayed = 0;
int GameManager::NumberOfRevivals = 0;
int GameManager::runLevel = -1;
int GameManager::runVehicle = -1;
int GameManager::runCharacter = -1;

namespace {

GameEconomy* Catalogue() {
  return EconomyManager::instance ? EconomyManager::instance->Game_Eco : nullptr;
}

int LevelCount(const GameEconomy& eco, LevelType mode) {
  switch (mode) {
    case LevelType::Challange:
      return int(eco.level_detailsChallange.size());
    case LevelType::Multiplayer:
      return int(eco.level_detailsMultiplayer.size());
    default:
      return int(eco.level_details.size());
  }
}

// A stored choice outside its list would index past the templates: it is logged and replaced.
int Checked(int value, int first, int count, int fallback, const char* what) {
  if (value >= first && value < first + count) return value;
  Log::Line(std::string("GameManager: stored ") + what + " " + std::to_string(value) +
            " is outside 0.." + std::to_string(first + count - 1) + ", using " +
            std::to_string(fallback));
  return fallback;
}

}  // namespace

void GameManager::Awake() {
  instance = this;
  Time::SetTimeScale(1);
  currentLevel = Settings::Get(SettingsKeys::CurrentLevel);
  if (Settings::HasKey(SettingsKeys::TrialLevel.name))
    currentLevel = Settings::Get(SettingsKeys::TrialLevel);
  GameEconomy* eco = Catalogue();
  if (eco) {
    currentCharacter = eco->userstats.User_Current_Character();
    currentVehicle = eco->userstats.User_Current_Vehicle();
    if (Settings::HasKey(SettingsKeys::TrialCharacter.name)) {
      currentCharacter = Settings::Get(SettingsKeys::TrialCharacter);
    }
    if (Settings::HasKey(SettingsKeys::TrialVehicle.name))
      currentVehicle = Settings::Get(SettingsKeys::TrialVehicle);
    currentLevel = Checked(currentLevel, 1, LevelCount(*eco, levelModes), 1, "level");
    currentCharacter = Checked(currentCharacter, 0, int(eco->characters.size()), 0, "character");
    currentVehicle = Checked(currentVehicle, 0, int(eco->vehicles.size()), 0, "vehicle");
  }
  if (runLevel >= 1) currentLevel = runLevel;
  if (runVehicle >= 0) currentVehicle = runVehicle;
  if (runCharacter >= 0) currentCharacter = runCharacter;
}

void GameManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameManager::Start() {
  if (trackGenerator) {
    if (levelModes == LevelType::BonusLevel) {
      trackGenerator->GenerateBonusTrackPredefinedAtRuntime(Random::Range(1, 6));
    } else if (generateTrackAtStart) {
      trackGenerator->GenerateTrackPredefinedAtRuntime(currentLevel);
    }
  }
  Motorcycle_Controller::hasEnteredCheckpoint = false;
  Motorcycle_Controller::score = 0;
  trackDistance = MeasureTrackDistance();
  if (levelModes != LevelType::BonusLevel && trackGenerator) trackGenerator->CheckIfHasCheckPoint();
}

float GameManager::MeasureTrackDistance() const {
  if (!trackGenerator || !trackGenerator->currentStartSegment ||
      !trackGenerator->currentEndSegment || !trackGenerator->currentEndSegment->segmentEndPoint) {
    return 0;
  }
  return Vec3::Distance(trackGenerator->currentStartSegment->transform().position(),
                        trackGenerator->currentEndSegment->segmentEndPoint->position());
}

bool GameManager::RaceClockRuns() const {
  if (levelModes == LevelType::BonusLevel) return false;
  GameEconomy* eco = Catalogue();
  if (!eco || currentLevel < 1 || currentLevel > int(eco->level_details.size())) return true;
  return !eco->level_details[size_t(currentLevel - 1)].isTutorial;
}

void GameManager::enableCheckpoint() {
  for (Checkpoint* c : gameObject()->world().FindObjectsOfType<Checkpoint>()) {
    checkList.push_back(c->gameObject());
  }
  UIController* ui = UIController::instance;
  GameObject* bar = ui ? ui->checkpointsProgressSliderVal : nullptr;
  if (!bar || !checkpointSliderPrefab || !trackGenerator || !trackGenerator->currentEndSegment ||
      !trackGenerator->currentEndSegment->segmentEndPoint || trackDistance <= 0) {
    return;
  }
  Vec3 end = trackGenerator->currentEndSegment->segmentEndPoint->position();
  for (GameObject* checkpoint : checkList) {
    GameObject* marker = Instantiate(checkpointSliderPrefab, &bar->transform());
    float value = Vec3::Distance(end, checkpoint->transform().position()) / trackDistance;
    if (auto* slider = marker->GetComponentInChildren<Slider>(true)) slider->SetValue(value);
  }
}

std::function<void(int, int)> GameManager::renderResolution;

void GameManager::Update() {}
void GameManager::LevelComplete(float) {}
void GameManager::SetReverseTimer() {}
void GameManager::GoToCheckpoint_GiveReward() {}
void GameManager::GiveReward_Coins2x() {}
void GameManager::FuelFailedLog() {}
void GameManager::Hop(float) {}
void GameManager::SetScreenResolution(int) {}
void GameManager::InCreaseVideoCameraAngle() {}
void GameManager::DeCreaseVideoCameraAngle() {}
void GameManager::ShowUI() {}
void GameManager::HideUI() {}
void GameManager::UnloadKaradoSub() {}
void GameManager::Kaamkabunloadkardo() {}
Sequence GameManager::StartRace(int) { co_return; }
Sequence GameManager::LevelCompleteCoroutine(float) { co_return; }
Sequence GameManager::Thunder() { co_return; }
