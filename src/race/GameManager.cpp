#include "race/GameManager.h"

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "data/SaturatingSum.h"
#include "data/SettingsKeys.h"
#include "menu/MainMenuController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TextRenderer.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "race/Checkpoint.h"
#include "race/UIController.h"
#include "rewards/RewardTimer.h"
#include "rewards/RewardedAdsManager.h"
#include "rewards/ServicesManager.h"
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

// The mode's level record and its level reward, or nulls for a bonus level or a level outside
// the table.
struct LevelRecord {
  LevelProgress* progress = nullptr;
  int* reward = nullptr;
};

template <class Table>
LevelRecord RecordOf(Table& table, int level) {
  if (level < 1 || level > int(table.size())) return {};
  auto& r = table[size_t(level - 1)];
  return {&r, &r.Reward_coins};
}

LevelRecord Record(GameEconomy& eco, LevelType mode, int level) {
  switch (mode) {
    case LevelType::Simple:
      return RecordOf(eco.level_details, level);
    case LevelType::Challange:
      return RecordOf(eco.level_detailsChallange, level);
    case LevelType::Multiplayer:
      return RecordOf(eco.level_detailsMultiplayer, level);
    default:
      return {};
  }
}

// The integer part of (stars / 3 x reward), in single precision.
int Share(int stars, int reward) {
  return int(float(stars) / 3.0f * float(reward));
}

void PlayRandomClip(AudioSource* source, const std::vector<std::string>& clips, bool loop) {
  if (!source || clips.empty()) return;
  source->SetClip(AudioSystem::Clip(clips[size_t(Random::Range(0, int(clips.size())))]));
  source->SetLoop(loop);
  source->Play();
}

void SetShown(GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

std::string ProgressionEvent(LevelType mode) {
  switch (mode) {
    case LevelType::Simple:
      return "LevelProgression";
    case LevelType::Challange:
      return "LevelProgression_Challenge";
    case LevelType::Multiplayer:
      return "LevelProgression_Multiplayer";
    default:
      return "";
  }
}

int GameManager::StarsFor(int revivals) {
  return revivals <= 1 ? 3 : revivals == 2 ? 2 : 1;
}

std::string GameManager::LevelText() const {
  return "Level" + std::to_string(currentLevel);
}

void GameManager::Awake() {
  instance = this;
  Time::SetTimeScale(1);
  AudioSystem::SetMasterVolume(1);
  if (LevelsPlayed < BonusLoad && levelModes != LevelType::BonusLevel) {
    int mode = MainMenuController::modeType;
    levelModes = mode == 0   ? LevelType::Simple
                 : mode == 1 ? LevelType::Challange
                             : LevelType::Multiplayer;
  } else {
    levelModes = LevelType::BonusLevel;
    LevelsPlayed = 0;
  }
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
  switch (levelModes) {
    case LevelType::Simple:
      LogStartEvent();
      StartCoroutine(StartRace(3));
      break;
    case LevelType::Challange:
      SetReverseTimer();
      LogStartEvent();
      if (UIController::instance) UIController::instance->SetInfoChallange();
      break;
    case LevelType::Multiplayer:
      StartCoroutine(StartRace(2));
      LogStartEvent();
      break;
    case LevelType::BonusLevel:
      Analytics::LogEvent("LevelDesignEvents", "BonusLevel", "Started");
      break;
  }
  ShowLevelNumber();
  Motorcycle_Controller::hasEnteredCheckpoint = false;
  Motorcycle_Controller::score = 0;
  PlayMusic();
  DrawWeather();
  trackDistance = MeasureTrackDistance();
  if (levelModes != LevelType::BonusLevel && trackGenerator) trackGenerator->CheckIfHasCheckPoint();
  std::string level = "Level " + std::to_string(currentLevel);
  Analytics::LogEvent("GameDesign", level, "Character" + std::to_string(currentCharacter + 1));
  Analytics::LogEvent("GameDesign", level, "Vehicle" + std::to_string(currentVehicle + 1));
  RewardedAdsManager::SetReceiver(RewardedAdsManager::RewardedVideoType::Revive, *this,
                                  [this] { GoToCheckpoint_GiveReward(); });
  RewardedAdsManager::SetReceiver(RewardedAdsManager::RewardedVideoType::Coins2x, *this,
                                  [this] { GiveReward_Coins2x(); });
}

void GameManager::LogStartEvent() {
  Analytics::LogEvent(ProgressionEvent(levelModes), "Started", LevelText());
}

Sequence GameManager::StartRace(int time) {
  // Flat ground without a track (the sandbox) has no countdown: it rides at once.
  if (!trackGenerator) co_return;
  co_await WaitForEndOfFrame{};
  co_await WaitForEndOfFrame{};
  Motorcycle_Controller::isControllable = false;
  co_await WaitForSeconds{float(time)};
  ShowPauseButton();
  if (Motorcycle_Controller::crashed) co_return;
  Motorcycle_Controller::isControllable = true;
  if (RaceClockRuns()) timerEnabled = true;
}

void GameManager::Update() {
  // The challenge time left when a checkpoint is taken, for a revive after a time-up.
  if (Checkpoint::lastPoint.Get() != snapshotPoint) {
    snapshotPoint = Checkpoint::lastPoint.Get();
    reverseTimeAtCheckpoint = Reverse_Time;
  }
  if (timerEnabled) {
    float step = Time::deltaTime() * Time::timeScale();
    gameplayTimer += step;
    if (levelModes == LevelType::Challange) {
      Reverse_Time -= step;
      if (Reverse_Time < 0.01f) TimeUp();
    }
  }
  Motorcycle_Controller* bike = playerBike.Get();
  if (!ended && bike && bike->body && trackGenerator && trackGenerator->currentEndSegment &&
      trackGenerator->currentEndSegment->segmentEndPoint && trackDistance > 0) {
    TotalDistanceCovered =
        Vec3::Distance(trackGenerator->currentEndSegment->segmentEndPoint->position(),
                       bike->body->transform().position());
    ratio = TotalDistanceCovered / trackDistance;
    SetProgress(ratio);
  }
}

void GameManager::SetReverseTimer() {
  trackDistance = MeasureTrackDistance();
  Log::Line("trackDistance: " + std::to_string(trackDistance));
  GameEconomy* eco = Catalogue();
  int multiplier = 15;
  if (eco && currentLevel >= 1 && currentLevel <= int(eco->level_detailsChallange.size()))
    multiplier = eco->level_detailsChallange[size_t(currentLevel - 1)].TimeOffsetMultiplier;
  Reverse_Time = trackDistance / 5.0f * float(multiplier) * 0.5f;
  reverseTimeAtCheckpoint = Reverse_Time;
}

void GameManager::LevelComplete(float delay) {
  if (ended) return;
  ended = true;
  timerEnabled = false;
  trackDistance = MeasureTrackDistance();
  Log::Line("trackDistance: " + std::to_string(trackDistance));
  rewardedStars = StarsFor(NumberOfRevivals);
  EconomyManager::WriteBatch oneSaveWrite(EconomyManager::instance);
  const int coins = gameplayCoinsCollected;
  const int stunts = Motorcycle_Controller::score;
  GameEconomy* eco = Catalogue();
  if (levelModes == LevelType::BonusLevel) {
    rewardedCoins = SaturatingSum(bonudRewardGive, coins, stunts);
    if (eco) eco->userstats.AddUser_Coins(rewardedCoins);
    Analytics::LogEvent("LevelProgression_Bonus", "Completed", LevelText());
  } else if (LevelRecord r = eco ? Record(*eco, levelModes, currentLevel) : LevelRecord{};
             r.progress) {
    if (levelModes == LevelType::Challange) {
      *r.reward = 1000;  // every challenge pays the same; the save file doesn't hold it
      Log::Line("CoinsBata" + std::to_string(1000));
    }
    const int reward = *r.reward;
    LevelProgress& p = *r.progress;
    // Without a running clock there is no time to keep: the best time stays none (0).
    const bool timed = RaceClockRuns();
    if (p.Completed()) {
      if (timed && gameplayTimer < p.Best_time()) {
        showBestTimeNewRecord = true;
        p.SetBest_time(gameplayTimer);
      }
      if (p.Most_Stars() < rewardedStars) {
        timeCompleteCoins = Share(rewardedStars, reward);
        // Only the share of the newly earned stars is paid again.
        rewardedCoins = SaturatingSum(coins,
                                      int(float(rewardedStars) / 3.0f * float(reward) -
                                          float(p.Most_Stars()) / 3.0f * float(reward)),
                                      stunts);
        p.SetMost_Stars(rewardedStars);
      } else {
        rewardedCoins =
            SaturatingSum(coins, levelModes == LevelType::Multiplayer ? stunts / 10 : stunts);
      }
    } else {
      p.SetCompleted(true);
      if (timed) {
        p.SetBest_time(gameplayTimer);
        showBestTimeNewRecord = true;
      }
      p.SetMost_Stars(rewardedStars);
      timeCompleteCoins = Share(rewardedStars, reward);
      rewardedCoins = SaturatingSum(coins, timeCompleteCoins, stunts);
    }
    eco->userstats.AddUser_Coins(rewardedCoins);
    const IntKey key = levelModes == LevelType::Simple      ? SettingsKeys::LevelsUnlocked
                       : levelModes == LevelType::Challange ? SettingsKeys::ChallangeUnlocked
                                                            : SettingsKeys::MultiplayerUnlocked;
    int unlocked = Settings::Get(key);
    if (currentLevel >= unlocked && unlocked <= 29) Settings::Set(key, currentLevel + 1);
    Analytics::LogEvent(ProgressionEvent(levelModes), "Completed", LevelText());
  }
  StartCoroutine(LevelCompleteCoroutine(delay));
}

Sequence GameManager::LevelCompleteCoroutine(float delay) {
  co_await WaitForSeconds{delay};
  Time::SetTimeScale(0);
  if (UIController::instance) UIController::instance->OnLevelComplete();
}

void GameManager::GoToCheckpoint_GiveReward() {
  HideFailurePanels();
  if (ServicesManager::instance) ServicesManager::instance->HideAllBannerViews();
  // A time-up would fire again at once: the challenge gets back the time it had at the
  // checkpoint.
  if (levelModes == LevelType::Challange && Reverse_Time < 0.01f && !ended && Checkpoint::lastPoint)
    Reverse_Time = reverseTimeAtCheckpoint;
  if (Motorcycle_Controller* bike = playerBike.Get()) bike->ResetToCheckpoint();
}

void GameManager::GiveReward_Coins2x() {
  // Once per finish: a second video (or one before the finish) pays nothing.
  if (!ended || coinsDoubled) return;
  coinsDoubled = true;
  if (GameEconomy* eco = Catalogue()) eco->userstats.AddUser_Coins(rewardedCoins);
  ShowDoubledCoins();
}

void GameManager::FuelFailedLog() {
  if (levelModes == LevelType::BonusLevel) return;
  Analytics::LogEvent(ProgressionEvent(levelModes), "FuelFailed", LevelText());
}

void GameManager::Hop(float direction) {
  if (Motorcycle_Controller* bike = playerBike.Get()) bike->Hop(direction);
}

void GameManager::SetScreenResolution(int newHeight) {
  if (newHeight <= 0 || engine::Screen::height() <= 0) return;
  int width =
      int(float(engine::Screen::width()) / float(engine::Screen::height()) * float(newHeight));
  Log::Line("SetScreenResolution: " + std::to_string(width) + "x" + std::to_string(newHeight));
  // Only the render size changes: on the desktop the window keeps its size and mode.
  engine::Screen::SetResolution(width, newHeight, true);
}

void GameManager::InCreaseVideoCameraAngle() {
  videoInt = std::min(videoInt + 1, 14);
  PlayCameraAngle();
}

void GameManager::DeCreaseVideoCameraAngle() {
  videoInt = std::max(videoInt - 1, 0);
  PlayCameraAngle();
}

void GameManager::PlayCameraAngle() {
  std::string state = "vid " + std::to_string(videoInt);
  Log::Line(state);
  if (_animator) _animator->Play(state);
}

void GameManager::ShowUI() {
  if (MainUIPanel) MainUIPanel->alpha = 1;
}

void GameManager::HideUI() {
  if (MainUIPanel) MainUIPanel->alpha = 0;
}

void GameManager::UnloadKaradoSub() {
  for (GameObject* o : deletethese) Destroy(o);
  // Clips, pictures and fonts stay loaded for the whole run: there is nothing else to release.
  Log::Line("UnloadKaradoSub: released " + std::to_string(deletethese.size()) + " objects");
  deletethese.clear();
}

void GameManager::Kaamkabunloadkardo() {
  // The assets are shared by every scene and kept for the run: nothing to unload.
  Log::Line("Kaamkabunloadkardo: nothing to unload");
}

void GameManager::PlayMusic() {
  PlayRandomClip(BGMAudioSource, BGMAudioClips, true);
  PlayRandomClip(AmbianceAudioSource, AmbianceAudioClips, true);
}

void GameManager::DrawWeather() {
  useRain = Random::Range(0, 3) == 0;
  for (GameObject* o : rainParticles) SetShown(o, useRain);
  SetShown(rainAudioSource ? rainAudioSource->gameObject() : nullptr, useRain);
  SetShown(thunderAudioSource ? thunderAudioSource->gameObject() : nullptr, useRain);
  SetShown(thunderLight, false);
  StopCoroutine(thunderSequence);
  thunderSequence = {};
  if (useRain) {
    if (rainAudioSource) {
      rainAudioSource->SetLoop(true);
      rainAudioSource->Play();
    }
    thunderSequence = StartCoroutine(Thunder());
  }
}

Sequence GameManager::Thunder() {
  for (;;) {
    co_await WaitForSeconds{Random::Range(6.0f, 15.0f)};
    if (thunderAudioSource && !thunderAudios.empty()) {
      thunderAudioSource->PlayOneShot(
          AudioSystem::Clip(thunderAudios[size_t(Random::Range(0, int(thunderAudios.size())))]));
    }
    SetShown(thunderLight, true);
    co_await WaitForSeconds{0.1f};
    SetShown(thunderLight, false);
    co_await WaitForSeconds{0.1f};
    SetShown(thunderLight, true);
    co_await WaitForSeconds{0.1f};
    SetShown(thunderLight, false);
  }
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
  // Tutorials are Simple levels: the clock of every other mode runs.
  if (levelModes != LevelType::Simple) return true;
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

void GameManager::ShowLevelNumber() {
  UIController* ui = UIController::instance;
  if (!ui) return;
  // The HUD's text, or the start segment's sign that stands in for it.
  if (GameObject* shown = ui->currentOpenedLevel) {
    if (auto* text = shown->GetComponentInChildren<Text>(true)) {
      text->text = std::to_string(currentLevel);
    } else if (auto* sign = shown->GetComponentInChildren<TextRenderer>(true)) {
      sign->text = std::to_string(currentLevel);
    }
  }
  if (ui->inGameLeveltext) ui->inGameLeveltext->text = "LEVEL " + std::to_string(currentLevel);
}

void GameManager::ShowPauseButton() {
  if (UIController* ui = UIController::instance) SetShown(ui->pauseButton_InGame, true);
}

void GameManager::TimeUp() {
  timerEnabled = false;
  if (Motorcycle_Controller* bike = playerBike.Get()) bike->brakingAfterFinish = true;
  UIController* ui = UIController::instance;
  if (!ui) return;
  if (Motorcycle_Controller::hasEnteredCheckpoint) {
    // The same offer as after a crash, without its timer; a revive hid the decline button.
    SetShown(ui->goToCheckpoint_RewardedVideoPanel, true);
    SetShown(ui->noThanksButton, true);
    if (ui->reviveTimerImage) SetShown(ui->reviveTimerImage->gameObject(), false);
  } else {
    SetShown(ui->inGameUI_RestartLevelButton, true);
  }
  SetShown(ui->FailedTimesUp, true);
}

void GameManager::SetProgress(float value) {
  UIController* ui = UIController::instance;
  if (ui && ui->playerProgressSlider) ui->playerProgressSlider->SetValue(value);
}

void GameManager::HideFailurePanels() {
  UIController* ui = UIController::instance;
  if (!ui) return;
  ui->reviveTimerActive = false;
  ui->reviveTimerVal = ui->reviveTimerMax;
  SetShown(ui->goToCheckpoint_RewardedVideoPanel, false);
  SetShown(ui->inGameUI_RestartLevelButton, false);
  SetShown(ui->noThanksButton, false);
  SetShown(ui->FailedTimesUp, false);
}

void GameManager::ShowDoubledCoins() {
  UIController* ui = UIController::instance;
  if (!ui) return;
  if (ui->coins2xButton) ui->coins2xButton->gameObject()->SetActive(false);
  if (RewardTimer::instance) RewardTimer::instance->Withdraw();
  // The total counts on to what this finish has now paid; the rows above it keep their parts.
  ui->LerpScoreText(rewardedCoins, 2 * rewardedCoins, ui->TotalCoinsText, "", "", true);
  SetShown(ui->coinsDoubledObject, true);
}
