#include "race/PlayerScript.h"

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "data/SaturatingSum.h"
#include "data/SettingsKeys.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/device/Settings.h"
#include "platform/input/Input.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/CameraRig.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "race/BodyTrigger.h"
#include "race/GameManager.h"
#include "race/UIController.h"
#include "rewards/ServicesManager.h"
#include "track/Explosion.h"
#include "vehicle/IK_Snap1.h"
#include "vehicle/Motorcycle_Controller.h"
#include "vehicle/VehicleSettings_Gameplay.h"

using namespace engine;

// A warning-strength pulse: a short, strong rumble of the gamepad where there is one.
std::function<void()> PlayerScript::warningPulse = [] { engine::Input::Main().Rumble(0.8f, 0.3f); };

namespace {

void CopyLocalPose(Rigidbody* part, const Transform* reference) {
  if (!part || !reference) return;
  part->transform().SetLocalPosition(reference->localPosition());
  part->transform().SetLocalEulerAngles(reference->localEulerAngles());
}

std::vector<Joint*> PartJoints(const Motorcycle_Controller& mc) {
  std::vector<Joint*> joints;
  for (Rigidbody* rb : {mc.frontFork, mc.rearFork, mc.frontWheel, mc.rearWheel}) {
    if (rb) {
      for (Joint* j : rb->gameObject()->GetComponents<Joint>()) joints.push_back(j);
    }
  }
  return joints;
}

bool TrialRide() {
  return Settings::HasKey(SettingsKeys::TrialCharacter.name) ||
         Settings::HasKey(SettingsKeys::TrialVehicle.name) ||
         Settings::HasKey(SettingsKeys::TrialLevel.name);
}

void Show(GameObject* o) {
  if (o) o->SetActive(true);
}

void RequestInterstitial() {
  if (ServicesManager::instance) ServicesManager::instance->RequestInterstitial();
}

std::string LevelText() {
  return GameManager::instance ? GameManager::instance->LevelText() : "Level1";
}

LevelType Mode() {
  return GameManager::instance ? GameManager::instance->levelModes : LevelType::Simple;
}

}  // namespace

void PlayerScript::Awake() {
  if (!motorcycleController)
    motorcycleController = gameObject()->GetComponent<Motorcycle_Controller>();
  if (GameManager* gm = GameManager::instance) {
    activeCharacter = gm->currentCharacter;
    activeVehicle = gm->currentVehicle;
  }
  SetupVehicle();
  SetupCharacter();
}

void PlayerScript::SetupVehicle() {
  if (activeVehicle < 0 || !motorcycleController) return;
  if (activeVehicle >= int(vehiclesSettings.size())) {
    Log::Line("PlayerScript: no vehicle model " + std::to_string(activeVehicle));
    return;
  }
  VehicleSettings_Gameplay& s = *vehiclesSettings[size_t(activeVehicle)];
  Motorcycle_Controller& mc = *motorcycleController;
  AudioSystem* audio = AudioSystem::Current();
  if (mc.audioSource) {
    mc.audioSource->SetClip(audio ? audio->Sounds().Get(s.engineSound) : nullptr);
    mc.audioSource->SetLoop(true);
    mc.audioSource->Play();
    mc.audioSource->SetVolume(0);
  }
  mc.ignitionSound = audio ? audio->Sounds().Get(s.startengineSound) : nullptr;
  mc.engineAudioPitchMinMax = s.enginePitch;

  std::vector<Joint*> joints = PartJoints(mc);
  for (Joint* j : joints) j->SetAutoConfigureConnectedAnchor(false);
  CopyLocalPose(mc.frontFork, s.frontForkReference);
  CopyLocalPose(mc.rearFork, s.rearForkReference);
  CopyLocalPose(mc.frontWheel, s.frontWheelReference);
  CopyLocalPose(mc.rearWheel, s.rearWheelReference);
  if (mc.exhaust && s.exhaustReference) {
    mc.exhaust->transform().SetLocalPosition(s.exhaustReference->localPosition());
    mc.exhaust->transform().SetLocalEulerAngles(s.exhaustReference->localEulerAngles());
  }
  for (GameObject* o : s.objects) o->SetActive(true);
  s.gameObject()->SetActive(true);

  mc.speed = s.speed;
  mc.groundedWeightFactor = s.groundedWeightFactor;
  mc.groundedWeightFactorFrontWheel = s.groundedWeightFactorFrontWheel;
  mc.inAirRotationSpeedBack = s.inAirRotationSpeedBack;
  mc.inAirRotationSpeed = s.inAirRotationSpeed;
  mc.wheelieStrength = s.wheelieStrength;
  mc.hopVerticalMultiplier = s.hopVerticalMultiplier;
  mc.hopHorizontalMultiplier = s.hopHorizontalMultiplier;
  for (Joint* j : joints) j->SetAutoConfigureConnectedAnchor(true);
}

void PlayerScript::SetupCharacter() {
  if (activeCharacter < 0 || !motorcycleController) return;
  if (activeCharacter >= int(characters.size())) {
    Log::Line("PlayerScript: no rider " + std::to_string(activeCharacter));
    return;
  }
  Character& c = characters[size_t(activeCharacter)];
  Motorcycle_Controller& mc = *motorcycleController;
  mc.characterAnimator = c.characterAnimator;
  mc.characterIKSnap = c.characterIKSnap;
  if (IK_Snap1* ik = c.characterIKSnap;
      ik && activeVehicle >= 0 && activeVehicle < int(vehiclesSettings.size())) {
    const VehicleSettings_Gameplay& s = *vehiclesSettings[size_t(activeVehicle)];
    ik->StratureLeftPoint = s.leftHandIK;
    ik->StratureRightPoint = s.rightHandIK;
    ik->StratureLeftPoint_Leg = s.leftFootIK;
    ik->StratureRightPoint_Leg = s.rightFootIK;
    ik->lookat_transform = s.headLookAt;
  }
  if (mc.bodyTrigger && c.spine1) mc.bodyTrigger->transform().SetParent(c.spine1, false);
  mc.crashCamTarget = c.crashCamTarget;
  for (GameObject* o : c.objects) o->SetActive(true);
}

void PlayerScript::OnFinishLineReached() {
  Motorcycle_Controller& mc = *motorcycleController;
  if (mc.characterIKSnap) {
    mc.characterIKSnap->leftHandIK = false;
    mc.characterIKSnap->rightHandIK = false;
  }
  if (GameManager* gm = GameManager::instance) {
    if (gm->bikeVirtualCamAnimator) gm->bikeVirtualCamAnimator->SetBool("Finish", true);
    if (gm->completeCamera) gm->completeCamera->SetActive(true);
  }
  if (!FinshAnimation.empty() && mc.characterAnimator) {
    mc.characterAnimator->SetBool(
        FinshAnimation[size_t(Random::Range(0, int(FinshAnimation.size())))], true);
  }
  FinishOutcome();
}

void PlayerScript::FinishOutcome() {
  UIController* ui = UIController::instance;
  GameManager* gm = GameManager::instance;
  if (TrialRide()) {
    // A trial ride earns nothing and unlocks nothing.
    if (ui) ui->EnableFreeTrialPopup();
    return;
  }
  if (gm && gm->levelModes == LevelType::Challange && ui &&
      (ui->frontflipScore < ui->RequiredStuntsFront ||
       ui->backflipScore < ui->RequiredStuntsBack)) {
    ui->StartCoroutine(ui->FailOnSuccesses());
    return;
  }
  if (gm) gm->LevelComplete(3);
}

void PlayerScript::OnCrashed() {
  if (warningPulse) warningPulse();
  StartCoroutine(OnCrashedCoroutine());
}

Sequence PlayerScript::OnCrashedCoroutine() {
  co_await WaitForEndOfFrame{};
  co_await WaitForEndOfFrame{};
  bool bailedOut = motorcycleController->hasEjected;
  int c = Random::Range(0, 2);
  if (c == 0) {
    if (!bailedOut) co_await WaitForSeconds{1};
    if (bailedOut) co_await WaitForSeconds{0};
    BreakApart();
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    ExplodeBody();
  }
  if (bailedOut) {
    BailoutEnding();
  } else {
    CrashEnding();
  }
}

void PlayerScript::BreakApart() {
  Motorcycle_Controller& mc = *motorcycleController;
  for (Rigidbody* rb : {mc.frontFork, mc.rearFork, mc.frontWheel, mc.rearWheel}) {
    if (!rb) continue;
    rb->freezeRotation = false;
    if (Joint* j = rb->gameObject()->GetComponent<Joint>()) {
      j->SetEnabled(false);  // lets go at once
      Destroy(j);
    }
  }
}

void PlayerScript::ExplodeBody() {
  Motorcycle_Controller& mc = *motorcycleController;
  if (!mc.body) return;
  if (auto* explosion = mc.body->gameObject()->GetComponent<Explosion>()) explosion->Explode();
}

void PlayerScript::BailoutEnding() {
  if (UIController* ui = UIController::instance) {
    Show(ui->checkpointButton);
    Show(ui->checkpointButtonGlow);
  }
  // The clock keeps running and no revive is counted.
  Analytics::LogEvent("LevelDesignEvents", "BailoutClicked", LevelText());
}

void PlayerScript::CrashEnding() {
  UIController* ui = UIController::instance;
  if (TrialRide()) {
    if (ui) ui->EnableFreeTrialPopup();
    RequestInterstitial();
    return;
  }
  StartCoroutine(AfterCrashWait());
}

Sequence PlayerScript::AfterCrashWait() {
  bool checkpointPassed = Motorcycle_Controller::hasEnteredCheckpoint;
  if (GameManager* gm = GameManager::instance) gm->timerEnabled = false;
  co_await WaitForSeconds{2.5f};
  GameManager* gm = GameManager::instance;
  UIController* ui = UIController::instance;
  LevelType mode = gm ? gm->levelModes : LevelType::Simple;
  if (checkpointPassed) {
    if (ui) {
      Show(ui->goToCheckpoint_RewardedVideoPanel);
      Show(ui->noThanksButton);  // an earlier revive hid it
      if (ui->reviveTimerImage) ui->reviveTimerImage->gameObject()->SetActive(true);
      ui->reviveTimerVal = ui->reviveTimerMax;
      ui->reviveTimerActive = true;
    }
    // Counted when offered, whether or not the player takes it.
    GameManager::NumberOfRevivals += 1;
    RequestInterstitial();
    if (mode != LevelType::BonusLevel)
      Analytics::LogEvent(ProgressionEvent(Mode()), "Revive", LevelText());
    if (mode == LevelType::Simple) {
      if (ServicesManager::instance) ServicesManager::instance->RequestBigBannerNetworkB();
      Log::Line("revive_Simple");
    } else if (mode == LevelType::Challange) {
      Log::Line("revive_Challange");
    }
    co_return;
  }
  if (ui) Show(ui->inGameUI_RestartLevelButton);
  RequestInterstitial();
  // Silence until the next scene restores the volume.
  AudioSystem::SetMasterVolume(0);
  if (mode == LevelType::BonusLevel) {
    RewardCoinsOnBonusFailed();
  } else {
    Analytics::LogEvent(ProgressionEvent(Mode()), "Failed", LevelText());
  }
}

void PlayerScript::RewardCoinsOnBonusFailed() {
  int sum = SaturatingSum(GameManager::instance ? GameManager::instance->gameplayCoinsCollected : 0,
                          Motorcycle_Controller::score);
  UIController* ui = UIController::instance;
  if (ui && ui->inGameUI_RestartLevelButton) {
    if (Transform* t = ui->inGameUI_RestartLevelButton->transform().Find("bg/RewardCoinsText")) {
      if (auto* text = t->gameObject().GetComponent<Text>())
        text->text = "YOU HAVE COLLECTED\n" + std::to_string(sum) + " Coins";
      t->gameObject().SetActive(true);
    }
  }
  if (EconomyManager::instance && EconomyManager::instance->Game_Eco) {
    UserStats& stats = EconomyManager::instance->Game_Eco->userstats;
    stats.AddUser_Coins(sum);
  }
  Analytics::LogEvent("LevelProgression_Bonus", "Failed", LevelText());
}
