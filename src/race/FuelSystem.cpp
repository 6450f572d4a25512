#include "race/FuelSystem.h"

using namespace engine;

void FuelSystem::Awake() {}
void FuelSystem::OnEnable() {}
void FuelSystem::Start() {}
void FuelSystem::SuccessRefill() {}
void FuelSystem::RefillUsingVideo() {}
void FuelSystem::RewardedVideoComplete() {}
Sequence FuelSystem::FuelConsumming() { co_return; }
Sequence FuelSystem::fuelFail() { co_return; }
void FuelSystem::RestartDrain() {}
