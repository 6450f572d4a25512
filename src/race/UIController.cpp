#include "race/UIController.h"

#include <cmath>

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "data/SettingsKeys.h"
#include "menu/AppExitScript.h"
#include "menu/MainMenuController.h"
#include "menu/ShareScreenShot.h"
#include "menu/hintLoading.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/device/Settings.h"
#include "platform/input/Input.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "race/ClockText.h"
#include "race/FuelSystem.h"
#include "race/GameManager.h"
#include "race/IngameTrials.h"
#include "race/TutorialLevel.h"
#include "race/starFxController.h"
#include "rewards/RewardTimer.h"
#include "rewards/RewardedAdsManager.h"
#include "rewards/RewardedVideoRequest.h"
#include "rewards/ServicesManager.h"
#include "vehicle/Motorcycle_Controller.h"

using engine::Analytics;
using engine::GameObject;
using engine::Sequence;
using engine::Settings;
using engine::Text;
using engine::Time;
using engine::WaitForSeconds;
using engine::WaitForSecondsRealtime;
using VideoType = RewardedAdsManager::RewardedVideoType;

UIController* UIController::instance = nullptr;

namespace {

constexpr int kLastLevel = 30;

void Show(GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

void SetText(Text* t, std::string s) {
  if (t) t->text = std::move(s);
}

ServicesManager* Ads() {
  return ServicesManager::instance;
}

void HideBanners() {
  if (Ads()) Ads()->HideAllBannerViews();
}

void RequestInterstitial() {
  if (Ads()) Ads()->RequestInterstitial();
}

void RequestBigBanner() {
  if (Ads()) Ads()->RequestBigBannerNetworkB();
}

GameManager* Race() {
  return GameManager::instance;
}

std::string LevelValue() {
  return "Level" + std::to_string(Race() ? Race()->currentLevel : 0);
}

void LogLevelEvent(std::string_view parameter) {
  Analytics::LogEvent("LevelDesignEvents", parameter, LevelValue());
}

// The mode's own spelling of an event: "PauseClicked", "PauseClickedChallange", ...
void LogModeEvent(const std::string& base) {
  LevelType mode = Race() ? Race()->levelModes : LevelType::Simple;
  if (mode == LevelType::Challange) {
    LogLevelEvent(base + "Challange");
  } else if (mode == LevelType::Multiplayer) {
    LogLevelEvent(base + "Multiplayer");
  } else {
    LogLevelEvent(base);
  }
}

Motorcycle_Controller* Bike() {
  return Race() ? Race()->playerBike.Get() : nullptr;
}

}  // namespace

void UIController::Awake() {
  instance = this;
  engine::Input::Main().SetPanelFocus([this] { return PanelWaitsForChoice(); });
}

void UIController::OnDestroy() {
  if (instance != this) return;
  instance = nullptr;
  engine::Input::Main().SetPanelFocus({});
}

bool UIController::PanelWaitsForChoice() const {
  auto up = [](const GameObject* o) { return o && o->activeInHierarchy(); };
  const auto* fuel = fuelSlider ? fuelSlider->GetComponent<FuelSystem>() : nullptr;
  for (const GameObject* panel :
       {pausePanel, goToCheckpoint_RewardedVideoPanel, inGameUI_RestartLevelButton,
        fuel ? fuel->PanelForRefillFuel : nullptr, levelCompletePanel, challangeInfoPanel,
        rewardedVideoNotAvailablePanel, freeTrialPopup, RateUsPanel, loading}) {
    if (up(panel)) return true;
  }
  return false;
}

std::string UIController::RaceTimeText() const {
  GameManager* gm = Race();
  if (gm && !gm->RaceClockRuns()) return "\xe2\x80\x94";  // no clock, no time: a dash
  return ClockText(gm ? gm->gameplayTimer : 0, 3);
}

void UIController::Start() {
  if (GameManager* gm = Race(); gm && IsTutorialRace(*gm)) {
    if (gm->currentLevel == 1) {
      StartTutorial("race");
      for (GameObject* trigger : gm->Level1Triggers) Show(trigger, true);
    } else if (gm->currentLevel == 2) {
      Show(left, false);
      Show(right, false);
      for (GameObject* trigger : gm->Level2Triggers) Show(trigger, true);
    }
  }
  // A clock that never runs would sit at 00:00:00 all race.
  if (GameManager* gm = Race()) Show(gameplayTimerObject, gm->RaceClockRuns());
  onScreenControlsSetting = ReadOnScreenControlsSetting();
  // Desktop screens are wide: follow the height, as on every device but a tablet.
  if (canvasScaler) canvasScaler->matchWidthOrHeight = 1;
  HideBanners();
}

void UIController::Update() {
  GameManager* gm = Race();
  Motorcycle_Controller* bike = Bike();
  // On a phone the briefing covers the controls; the keys would ride on behind it with the
  // clock stopped. The countdown after its GO hands the vehicle over.
  if (challangeInfoPanel && challangeInfoPanel->activeInHierarchy()) {
    Motorcycle_Controller::isControllable = false;
  }
  if (gm && bike && gm->currentLevel == 2 && IsTutorialRace(*gm)) {
    if (bike->left && !limitStart) {
      StopCoroutine(limitLeftRun);
      limitLeftRun = StartCoroutine(limitTimer());
      limitStart = true;
    }
    if (bike->right && !limitStartRight) {
      StopCoroutine(limitRightRun);
      limitRightRun = StartCoroutine(limitTimerRight());
      limitStartRight = true;
    }
  }

  // The keyboard and gamepad press the same operations as the on-screen buttons. The pause
  // key is the pause screen's own key; over any other panel it does nothing.
  engine::Input& in = engine::Input::Main();
  if (in.PanelButtonDown("Pause") && !AppExitScript::PromptOpen()) {
    if (pausePanel && pausePanel->activeSelf()) {
      ResumeButton();
    } else if (!in.PanelHasFocus() && (!inGameUIPanel || inGameUIPanel->activeSelf())) {
      PauseButton();
    }
  }
  const bool touchControls = OnScreenControlsShown(onScreenControlsSetting, in.LastDevice());
  Show(onScreenControls, touchControls);
  Show(keyHints, !touchControls);
  if (Time::timeScale() != 0) {
    if (in.GetButtonDown("Hop")) BikeBunnyHop(1);
    if (in.GetButtonDown("Eject")) PlayerEject();
  }

  if (!gm) return;
  if (gm->levelModes == LevelType::Simple || gm->levelModes == LevelType::Multiplayer) {
    SetText(gameplayTimerText, ClockText(gm->gameplayTimer, 2));
    SetText(gameplayStuntsText, std::to_string(Motorcycle_Controller::score));
  } else if (gm->levelModes == LevelType::Challange) {
    SetText(gameplayTimerText, ClockText(gm->Reverse_Time, 2));
    SetText(gameplayStuntsText,
            std::to_string(FinshedStunt) + "/" + std::to_string(RequiredStunts));
  }
  tempCoins = float(gm->gameplayCoinsCollected + frontflipScore + backflipScore);
  SetText(gameplayCoinsText, std::to_string(int(std::lround(tempCoins))));
}

Sequence UIController::limitTimer() {
  co_await WaitForSeconds{0.2f};
  leftfalse = true;
  co_await WaitForSeconds{3};
  leftfalse = false;
  limitStart = false;
}

Sequence UIController::limitTimerRight() {
  co_await WaitForSeconds{0.2f};
  rightfalse = true;
  co_await WaitForSeconds{3};
  rightfalse = false;
  limitStartRight = false;
}

void UIController::EnableInfo(std::string st) {
  engine::Log::Line("info: " + st);
  infoMessage = st;
  if (!infoText) return;
  infoText->text = std::move(st);
  infoText->gameObject()->SetActive(true);
}

void UIController::FuelFill() {
  if (auto* fuel = fuelSlider ? fuelSlider->GetComponent<FuelSystem>() : nullptr) {
    fuel->SuccessRefill();
  }
  EnableInfo("Tank Refill");
}

void UIController::SetInfoChallange() {
  GameManager* gm = Race();
  const GameEconomy* eco = EconomyManager::instance ? EconomyManager::instance->Game_Eco : nullptr;
  if (gm && eco && gm->currentLevel >= 1 &&
      gm->currentLevel <= int(eco->level_detailsChallange.size())) {
    const auto& record = eco->level_detailsChallange[size_t(gm->currentLevel - 1)];
    RequiredStunts = record.requiredStunts;
    RequiredStuntsFront = record.requiredStuntsFront;
    RequiredStuntsBack = record.requiredStuntsBack;
  }
  Show(challangeInfoPanel, true);
  SetText(totalTimeText, ClockText(gm ? gm->Reverse_Time : 0, 2));
  SetText(totalStuntText, std::to_string(RequiredStunts));
  SetText(frontFlipTextChallange, std::to_string(RequiredStuntsFront));
  SetText(backFlipTextChallange, std::to_string(RequiredStuntsBack));
  HideBanners();
}

void UIController::Discleinfo() {
  StartCoroutine(disableinfo());
}

Sequence UIController::disableinfo() {
  co_await engine::NextFrame{};
  Show(challangeInfoPanel, false);
  Show(startCountdownPanel, true);
  if (GameManager* gm = Race()) gm->StartCoroutine(gm->StartRace(2));
}

void UIController::BikeBunnyHop(float direction) {
  if (GameManager* gm = Race()) gm->Hop(direction);
}

void UIController::PlayerEject() {
  if (Motorcycle_Controller* bike = Bike()) bike->PlayerEject();
}

void UIController::PauseButton() {
  GameManager* gm = Race();
  if (gm && gm->ended) return;
  Time::SetTimeScale(0);
  SetText(pauseGameplayTimeText, RaceTimeText());
  SetText(pauseCoinsText, std::to_string(gm ? gm->gameplayCoinsCollected : 0));
  Show(inGameUIPanel, false);
  Show(pausePanel, true);
  RequestBigBanner();
  LogModeEvent("PauseClicked");
  RequestInterstitial();
}

void UIController::ResumeButton() {
  Show(pausePanel, false);
  Show(inGameUIPanel, true);
  Time::SetTimeScale(1);
  HideBanners();
  LogModeEvent("ResumeClicked");
}

void UIController::CheckpointButtonDown() {
  checkpointDown = true;
  checkpointCheck = StartCoroutine(CheckpointCheckCoroutine());
}

void UIController::CheckpointButtonUp() {
  // Let go within the second: a tap. Its check stops, so it can't see the next press.
  StopCoroutine(checkpointCheck);
  if (!checkpointDown) return;
  checkpointDown = false;
  for (engine::Button* button : inGameUIButtonHandlers) {
    if (button && button->callButtonUpOnDisable) button->Release();
  }
  if (Motorcycle_Controller* bike = Bike()) bike->ResetToCheckpoint();
}

Sequence UIController::CheckpointCheckCoroutine() {
  co_await WaitForSecondsRealtime{1};
  // Still held: the release stops this check.
  checkpointDown = false;
  if (Motorcycle_Controller* bike = Bike()) bike->ResetLevel();
}

void UIController::RestartButton() {
  Motorcycle_Controller::score = 0;
  LogLevelEvent("RestartClicked");
  HideBanners();
  RequestInterstitial();
  engine::SceneManager& scenes = gameObject()->world().scenes();
  scenes.LoadScene(scenes.activeBuildIndex());
}

void UIController::ShowLoading() {
  Show(loading, true);
  if (auto* hints = loading ? loading->GetComponentInChildren<hintLoading>(true) : nullptr) {
    hints->gameObject()->SetActive(true);
    hints->StartCoroutine(hints->ShowHints());
  }
}

void UIController::GoToMainMenuButton() {
  Motorcycle_Controller::score = 0;
  LogModeEvent("MainMenuClicked");
  ShowLoading();
  HideBanners();
  RequestInterstitial();
  StartCoroutine(loadmainMenu());
}

Sequence UIController::loadmainMenu() {
  co_await WaitForSecondsRealtime{2};
  gameObject()->world().scenes().LoadScene(0);
}

void UIController::GoToCheckpoint_ShowRewardedVideo() {
  HideBanners();
  if (!RequestRewardedVideo(VideoType::Revive)) {
    Show(rewardedVideoNotAvailablePanel, true);
    LogLevelEvent("ReviveAdFailed");
    return;
  }
  LogLevelEvent("ReviveAdShown");
}

void UIController::ReviveClicked() {
  if (GameManager* gm = Race()) gm->GoToCheckpoint_GiveReward();
  HideBanners();
  LevelType mode = Race() ? Race()->levelModes : LevelType::Simple;
  if (mode == LevelType::Simple) LogLevelEvent("ReviveClicked");
  if (mode == LevelType::Challange) LogLevelEvent("ReviveClickedChallange");
}

void UIController::ReviveNoThanks() {
  reviveTimerActive = false;
  Show(goToCheckpoint_RewardedVideoPanel, false);
  Show(inGameUI_RestartLevelButton, true);
  LogLevelEvent("ReviveNoThanks");
}

void UIController::Refuel_Showrewarded() {
  if (!Ads()) return;
  if (!RequestRewardedVideo(VideoType::Refuel)) Show(rewardedVideoNotAvailablePanel, true);
  LogLevelEvent("Refuel");
  HideBanners();
}

void UIController::ShowBigBanner() {
  RequestBigBanner();
}

void UIController::RewardedVideoComplete() {
  if (RewardedAdsManager::reward) RewardedAdsManager::reward->RewardGiven();
}

// --- Result screen ---

void UIController::OnLevelComplete() {
  GameManager* gm = Race();
  if (!gm) return;
  SetText(finalTimeText, RaceTimeText());
  LerpScoreText(0, frontflipScore, frontFlipText, "", "", false);
  LerpScoreText(0, backflipScore, backFlipText, "", "", false);
  LerpScoreText(0, gm->gameplayCoinsCollected, coinsCollectedText, "", "", true);
  LerpScoreText(0, gm->timeCompleteCoins, scoreText, "", "", false);
  LerpScoreText(0, gm->rewardedCoins, TotalCoinsText, "", "", true);
  Show(inGameUIPanel, false);
  // The share card pictures the race at the finish: it is taken before the result covers it.
  if (ShareScreenShot* share = ShareScreenShot::instance) share->TakeScreenShot(0);
  if (ShareScreenShot::instance && ShareScreenShot::instance->Capturing()) {
    StartCoroutine(OpenResultAfterCard());
  } else {
    OpenResult();
  }
}

Sequence UIController::OpenResultAfterCard() {
  while (ShareScreenShot::instance && ShareScreenShot::instance->Capturing()) {
    co_await engine::NextFrame{};
  }
  OpenResult();
}

void UIController::OpenResult() {
  Show(levelCompletePanel, true);
  RequestBigBanner();
  StartCoroutine(ShowRewardStars());
}

void UIController::LerpScoreText(int start, int end, Text* textComponent, std::string textPrefix,
                                 std::string textSuffix, bool soundplay) {
  StartCoroutine(LerpScoreTextCoroutine(start, end, textComponent, std::move(textPrefix),
                                        std::move(textSuffix), soundplay));
}

Sequence UIController::LerpScoreTextCoroutine(int start, int end, Text* textComponent,
                                              std::string textPrefix, std::string textSuffix,
                                              bool soundplay) {
  co_await engine::NextFrame{};
  if (start >= end) {
    SetText(textComponent, textPrefix + std::to_string(end) + textSuffix);
    co_return;
  }
  for (int value = start; value < end;) {
    co_await WaitForSecondsRealtime{0.01f};
    value = std::min(value + 10, end);
    SetText(textComponent, textPrefix + std::to_string(value) + textSuffix);
    if (soundplay && audioSource && tickSound && !audioSource->isPlaying()) {
      audioSource->PlayOneShot(tickSound);
    }
  }
}

Sequence UIController::ShowRewardStars() {
  co_await WaitForSecondsRealtime{1};
  const int earned = Race() ? Race()->rewardedStars : 0;
  for (int i = 0; i < earned && i < int(stars.size()); ++i) Show(stars[size_t(i)], true);
  StartsReward(earned);
  co_await WaitForSecondsRealtime{2};
  RequestInterstitial();
  co_await WaitForSecondsRealtime{1};
  Show(buttonsBlock, false);
  GameManager::NumberOfRevivals = 0;
  if (Race() && Race()->showBestTimeNewRecord) Show(newRecordObject, true);
  OfferTimedReward();
}

void UIController::OfferTimedReward() {
  GameManager* gm = Race();
  RewardTimer* timer = RewardTimer::instance;
  // Bonus levels pay a fixed prize, and coins already doubled are not offered again.
  if (!gm || !timer || gm->levelModes == LevelType::BonusLevel || gm->coinsDoubled) return;
  timer->EnableRewardPopup(float(gm->rewardedCoins), gm->currentLevel);
}

void UIController::StartsReward(int i) {
  GameManager* gm = Race();
  if (!starFx || !gm || !gm->completeCamera) return;
  GameObject* burst = gameObject()->world().Instantiate(starFx, &gm->completeCamera->transform());
  burst->transform().SetLocalPosition({0, 2.88f, 6});
  if (auto* fx = burst->GetComponentInChildren<starFxController>(true)) fx->ea = i;
}

Sequence UIController::FailOnSuccesses() {
  Show(failedStuntPanelOnComplete, true);
  co_await WaitForSeconds{2};
  Show(failedStuntPanelOnComplete, false);
  Show(inGameUI_RestartLevelButton, true);
  RequestBigBanner();
  Analytics::LogEvent("LevelProgression_Challenge", "Failed", LevelValue());
}

void UIController::ShowRewardedVideo_Coins2x() {
  if (!Ads()) return;
  if (!RequestRewardedVideo(VideoType::Coins2x)) {
    Show(rewardedVideoNotAvailablePanel, true);
    LogLevelEvent("Coins2xAdFailed");
    return;
  }
  LogLevelEvent("Coins2xAdShown");
}

void UIController::LoadNextLevelButton() {
  GameManager* gm = Race();
  if (gm && gm->levelModes != LevelType::BonusLevel) {
    Settings::Set(SettingsKeys::CurrentLevel,
                  gm->currentLevel >= kLastLevel ? 1 : gm->currentLevel + 1);
    GameManager::LevelsPlayed += 1;
    LogModeEvent("NextLevelClicked");
  }
  Motorcycle_Controller::score = 0;
  ShowLoading();
  HideBanners();
  StartCoroutine(LoadnextScene());
}

Sequence UIController::LoadnextScene() {
  co_await WaitForSecondsRealtime{2};
  GameManager* gm = Race();
  engine::SceneManager& scenes = gameObject()->world().scenes();
  const bool bonus = gm && gm->levelModes == LevelType::BonusLevel;
  if (gm && GameManager::LevelsPlayed >= gm->BonusLoad) {
    scenes.LoadScene(3);
  } else if (gm && gm->currentLevel == kLastLevel &&
             Settings::Get(SettingsKeys::ShowModeSelection) == 0) {
    MainMenuController::showModeSelection = true;
    scenes.LoadScene(0);
  } else if (!bonus) {
    co_await WaitForSecondsRealtime{1};
    scenes.LoadScene(scenes.activeBuildIndex());
  } else {
    // After a bonus level, on to the next level in the race scene of the mode the player was
    // in: scene 1 for Simple, scene 2 for Challange and Multiplayer. The bonus scene would open
    // as a bonus level again, and its own tracks are not that mode's levels.
    scenes.LoadScene(MainMenuController::modeType == 0 ? 1 : 2);
  }
}

void UIController::nextScene() {
  MainMenuController::showLevelSelection = true;
  gameObject()->world().scenes().LoadScene(0);
  HideBanners();
}

void UIController::AcceptToRate() {
  engine::Log::Line("rating: opening the store page " + storePage);
  Settings::Set(SettingsKeys::RateUsClicked, 1);
  Show(RateUsPanel, false);
  Analytics::LogEvent("LevelDesignEvents", "RateUsPanel", "RateUsClicked");
}

void UIController::DenyRating() {
  Show(RateUsPanel, false);
  Analytics::LogEvent("LevelDesignEvents", "RateUsPanel", "NotNowClicked");
}

// --- Tutorials and trials ---

void UIController::StartTutorial(const std::string& tutorialType) {
  GameObject* const panels[] = {raceTutorial, brakeTutorial, reverseTutorial, leftTutorial,
                                rightTutorial};
  GameObject* const buttons[] = {accelerate, brake, reverse, left, right};
  auto showOnly = [](GameObject* const(&set)[5], GameObject* shown) {
    for (GameObject* o : set) Show(o, o == shown);
  };
  if (tutorialType == "race") {
    showOnly(buttons, accelerate);
    showOnly(panels, raceTutorial);
  } else if (tutorialType == "brake") {
    showOnly(buttons, brake);
    showOnly(panels, brakeTutorial);
  } else if (tutorialType == "reverse" || tutorialType == "leftTilt" ||
             tutorialType == "RightTilt") {
    const int taught = tutorialType == "reverse" ? 2 : tutorialType == "leftTilt" ? 3 : 4;
    showOnly(buttons, buttons[taught]);
    showOnly(panels, panels[taught]);
  }
  if (Motorcycle_Controller* bike = Bike()) bike->SpeedDecerese();
  HideBanners();
}

void UIController::EnableFreeTrialPopup() {
  Show(freeTrialPopup, true);
}

void UIController::TrialOver() {
  ShowLoading();
  if (auto* trials = gameObject()->GetComponent<IngameTrials>()) trials->DeleteTrialPref();
  StartCoroutine(TrialOverCoroutine());
}

Sequence UIController::TrialOverCoroutine() {
  co_await WaitForSecondsRealtime{2};
  gameObject()->world().scenes().LoadScene(0);
}
