#include "scenes/KeptSingletons.h"

#include <exception>
#include <string>

#include "data/EconomyManager.h"
#include "menu/AppExitScript.h"
#include "menu/CaptureScreen.h"
#include "menu/LOcalNotification.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "rewards/AdsConfig.h"
#include "rewards/RewardedAdsManager.h"
#include "rewards/ServicesManager.h"
#include "scenes/CaptureScreenBuilder.h"
#include "scenes/ExitPromptBuilder.h"

void PlaceKeptSingletons(engine::World& world, GameEconomy* catalogue) {
  if (catalogue) {
    world.CreateObject("EconomyManager")->AddComponent<EconomyManager>()->Game_Eco = catalogue;
  }
  if (ServicesManager::instance) {
    world.CreateObject("ServicesManager")->AddComponent<ServicesManager>();  // goes at once
  } else {
    // The first service is read from the configuration; without one the game runs with no ads.
    try {
      AdsConfig config = ReadAdsConfig(AdsConfigFilePath());
      world.CreateObject("ServicesManager")->AddComponent<ServicesManager>()->Configure(config);
    } catch (const std::exception& e) {
      engine::Log::Line(std::string("no ads: ") + e.what());
    }
  }
  world.CreateObject("RewardedAdsManager")->AddComponent<RewardedAdsManager>();
  // The prompt is drawn once and kept; the scene being built says what its back key does.
  AppExitScript::sceneBack = nullptr;
  if (!AppExitScript::instance) BuildExitPrompt(world);
  if (!CaptureScreen::instance) BuildCaptureScreen(world);
  world.CreateObject("LOcalNotification")->AddComponent<LOcalNotification>();
}
