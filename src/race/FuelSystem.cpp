#include "race/FuelSystem.h"

#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Slider.h"
#include "race/GameManager.h"
#include "race/UIController.h"
#include "rewards/RewardedAdsManager.h"
#include "rewards/RewardedVideoRequest.h"
#include "vehicle/Motorcycle_Controller.h"

using namespace engine;

void FuelSystem::Awake() {
  if (!_fuelSlider) _fuelSlider = gameObject()->GetComponent<Slider>();
  RewardedAdsManager::SetReceiver(RewardedAdsManager::RewardedVideoType::Refuel, *this,
                                  [this] { SuccessRefill(); });
}

void FuelSystem::OnEnable() {
  RestartDrain();
}

void FuelSystem::Start() {
  _gm = GameManager::instance;
  GameEconomy* eco = EconomyManager::instance ? EconomyManager::instance->Game_Eco : nullptr;
  // The tank of the vehicle ridden: a trial ride or a run's own choice may ride another than
  // the equipped one.
  if (eco) {
    int v = _gm ? _gm->currentVehicle : eco->userstats.User_Current_Vehicle();
    if (v >= 0 && v < int(eco->vehicles.size())) {
      const auto& vehicle = eco->vehicles[size_t(v)];
      Fuel_time = float(vehicle.fuelTime);
      if (vehicle.levelNumberLimit != 0 && _gm && _gm->currentLevel >= vehicle.levelNumberLimit)
        corutine_Multiplier *= 0.75f;
    }
  }
  if (_fuelSlider) {
    _fuelSlider->SetRange(0, Fuel_time);
    _fuelSlider->SetValue(Fuel_time);
  }
  fuelLeft = Fuel_time;
}

void FuelSystem::RestartDrain() {
  StopCoroutine(_coroutine);
  _coroutine = StartCoroutine(FuelConsumming());
}

Sequence FuelSystem::FuelConsumming() {
  while (!_fuel_finished) {
    GameManager* gm = _gm ? _gm : GameManager::instance;
    if (gm && !gm->ended && gm->timerEnabled && _fuelSlider) {
      gaugeTween.Kill();
      // Counted apart from the gauge, which a killed tween leaves a frame short of its target.
      fuelLeft -= 1;
      gaugeTween = Tween::SliderValue(*_fuelSlider, fuelLeft, corutine_Multiplier);
      if (fuelLeft <= 0) {
        _fuel_finished = true;
        gm->FuelFailedLog();
        if (Motorcycle_Controller* bike = gm->playerBike.Get()) bike->brakingAfterFinish = true;
        StartCoroutine(fuelFail());
      }
    }
    co_await WaitForSeconds{corutine_Multiplier};
  }
}

Sequence FuelSystem::fuelFail() {
  co_await WaitForSecondsRealtime{2};
  GameManager* gm = _gm ? _gm : GameManager::instance;
  if (gm && gm->ended) co_return;
  if (PanelForRefillFuel) PanelForRefillFuel->SetActive(true);
  Time::SetTimeScale(0);
}

void FuelSystem::SuccessRefill() {
  if (PanelForRefillFuel) PanelForRefillFuel->SetActive(false);
  Time::SetTimeScale(1);
  gaugeTween.Kill();
  if (_fuelSlider) _fuelSlider->SetValue(Fuel_time);
  fuelLeft = Fuel_time;
  _fuel_finished = false;
  GameManager* gm = _gm ? _gm : GameManager::instance;
  if (gm) {
    if (Motorcycle_Controller* bike = gm->playerBike.Get()) bike->brakingAfterFinish = false;
  }
  RestartDrain();
}

void FuelSystem::RefillUsingVideo() {
  if (RequestRewardedVideo(RewardedAdsManager::RewardedVideoType::Refuel)) return;
  UIController* ui = UIController::instance;
  if (ui && ui->rewardedVideoNotAvailablePanel) ui->rewardedVideoNotAvailablePanel->SetActive(true);
}

void FuelSystem::RewardedVideoComplete() {
  if (RewardedAdsManager::reward) RewardedAdsManager::reward->RewardGiven();
}
