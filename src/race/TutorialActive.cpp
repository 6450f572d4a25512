#include "race/TutorialActive.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "race/GameManager.h"
#include "race/TutorialLevel.h"
#include "race/UIController.h"

void TutorialActive::OnTriggerEnter(engine::Collider& other) {
  GameManager* gm = GameManager::instance;
  if (!gm || !IsTutorialRace(*gm) || other.gameObject()->tag != "Player") return;
  if (UIController::instance) UIController::instance->StartTutorial(TutorialName(GetTutorialType));
  gameObject()->SetActive(false);
}
